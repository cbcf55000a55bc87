/*
 * Checks how pointer input turns into UI events: finding the front-most target, passing events up
 * to a handler, and telling clicks, drags, hovers and scrolls apart. Tests call press, move,
 * release or wheel and then step(), after which the recorders have added "object:Event" lines to a
 * log whose order is compared. The canvas has its origin at window pixel (400, 300), so a rect
 * centred on zero is hit there. A world raycaster is asked only for what the UI does not block.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/PointerRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "tests/support/PointerRecorder.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Recorder = tests::PointerRecorder;

// A battlefield stand-in: everything left of x = 400 hits the ground object.
class FakeWorld final : public PointerRaycaster {
public:
    explicit FakeWorld(std::shared_ptr<GameObject> ground) : ground(std::move(ground)) {}
    // The hit point is a tenth of the pixel position, so (100, 300) gives (10, 0, 30) and a test
    // can recognise it when it reaches the handler.
    std::optional<PointerHit> raycast(Vector2 screen) const override {
        if (screen.x >= 400) {
            return std::nullopt;
        }
        return PointerHit{ground, Vector3(screen.x / 10, 0, screen.y / 10), 5};
    }

private:
    std::shared_ptr<GameObject> ground;
};

class EventSystemTest : public tests::UIFixture {
protected:
    // The event system is reached through static calls and outlives a single test, so it is reset
    // on both sides to keep a hover or a press from leaking into the next one.
    EventSystemTest() { EventSystem::reset(); }
    ~EventSystemTest() override { EventSystem::reset(); }

    // The image makes the rect something a pointer can hit, and the recorder gives it handlers
    // that write to the log. Objects built without a recorder stay silent.
    std::shared_ptr<GameObject> panel(const std::string& name, GameObject& parent, Vector2 centre,
                                      Vector2 size) {
        auto object = makeRect(name, parent, centre, size);
        object->addComponent<Image>();
        object->addComponent<Recorder>(log);
        return object;
    }
    // The press and the release come before a single step, so a click shorter than a frame must
    // still give every event. No move is needed first: the press itself brings the pointer there,
    // and Enter precedes Down.
    void clickAt(Vector2 at) {
        press(at);
        release(at);
        step();
    }

    std::vector<std::string> log;
};

TEST_F(EventSystemTest, FrontMostTargetWinsAndPassThroughTargetsDoNot) {
    // Window pixels: "back" covers 300..500, "front" (a later sibling) 350..450.
    auto back = panel("back", *canvasObject, {}, {200, 200});
    auto front = panel("front", *canvasObject, {}, {100, 100});
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Vector2 at;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"later sibling in front",
         [] {},
         {400, 300},
         {"front:Enter", "front:Down", "front:Up", "front:Click"}},
        {"outside the front one", [] {}, {320, 300}, {"back:Enter", "back:Down", "back:Up", "back:Click"}},
        {"raycast target off lets it through",
         [&] { front->getComponent<Image>()->raycastTarget = false; },
         {400, 300},
         {"back:Enter", "back:Down", "back:Up", "back:Click"}},
        {"sibling order changed",
         [&] { back->transform().setAsLastSibling(); },
         {400, 300},
         {"back:Enter", "back:Down", "back:Up", "back:Click"}},
        {"inactive object is not hit",
         [&] { front->setActive(false); },
         {400, 300},
         {"back:Enter", "back:Down", "back:Up", "back:Click"}},
        {"group that does not block",
         [&] { front->addComponent<CanvasGroup>()->blocksRaycasts = false; },
         {400, 300},
         {"back:Enter", "back:Down", "back:Up", "back:Click"}},
        {"masked outside its viewport",
         [&] {
             // As a child of "back" at x = 150, "front" covers window x 500 to 600. The click at
             // 520 is inside it but outside the mask, which ends at 500, so nobody gets an event.
             // The mask and the new parent are not undone after the case, so it has to stay last.
             back->addComponent<RectMask>();
             front->transform().setParent(&back->transform(), false);
             front->getComponent<RectTransform>()->setAnchoredPosition({150, 0});
         },
         {520, 300},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the arrangement, since one case changes the sibling order and the old index
        // is needed to restore it.
        const std::size_t backIndex = back->transform().siblingIndex();
        c.arrange();
        clickAt(c.at);
        EXPECT_EQ(log, c.expected);
        // Leave the canvas for the next case: move away, undo the arrangement.
        move({0, 0});
        step();
        // Cleared only after the step, because moving away logs exits that do not belong to the
        // next case.
        log.clear();
        front->setActive(true);
        front->getComponent<Image>()->raycastTarget = true;
        if (auto group = front->getComponent<CanvasGroup>()) {
            Component::destroy(group);
        }
        back->transform().setSiblingIndex(backIndex);
        step();
    }
}

TEST_F(EventSystemTest, UiBlocksTheWorldWhichGetsTheRestWithItsHitPoint) {
    // The world gets a log of its own, so each click can be shown to reach one side and not the
    // other.
    std::vector<std::string> worldLog;
    auto ground = GameObject::create("ground");
    auto groundRecorder = ground->addComponent<Recorder>(worldLog);
    FakeWorld world(ground);
    panel("button", *canvasObject, {-200, 0}, {100, 100}); // window 150..250 x 250..350

    clickAt({200, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"button:Enter", "button:Down", "button:Up", "button:Click"}));
    EXPECT_TRUE(worldLog.empty());
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(-1));
    EXPECT_EQ(EventSystem::currentEnteredObject(0)->name(), "button");

    clickAt({100, 300});
    EXPECT_EQ(worldLog,
              (std::vector<std::string>{"ground:Enter", "ground:Down", "ground:Up", "ground:Click"}));
    EXPECT_EQ(groundRecorder->last.worldPosition, Vector3(10, 0, 30));
    // The ground did receive Enter, yet it does not count here: these queries speak of UI objects
    // only.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(-1));
    EXPECT_EQ(EventSystem::currentEnteredObject(0), nullptr);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndALabelNeverStealsTheClick) {
    auto buttonObject = makeRect("button", *canvasObject, {}, {200, 100});
    buttonObject->addComponent<Image>();
    auto button = buttonObject->addComponent<Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    auto label = makeRect("label", *buttonObject, {}, {180, 80});
    // The image puts the label in front of the button at the click point, but it has no handler,
    // so the click goes up to its parent.
    label->addComponent<Image>();

    clickAt({400, 300});
    EXPECT_EQ(clicks, 1);
    // Released off the button: no click.
    press({400, 300});
    release({10, 10});
    step();
    EXPECT_EQ(clicks, 1);
    // Not interactable: no click, and the disabled tint shows.
    button->setInteractable(false);
    clickAt({400, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(buttonObject->getComponent<Image>()->stateTint, button->tints.disabled);
}

TEST_F(EventSystemTest, MovingPastTheThresholdDragsInsteadOfClicking) {
    auto list = panel("list", *canvasObject, {}, {400, 400});
    auto itemObject = makeRect("item", *list, {}, {100, 100});
    itemObject->addComponent<Image>();
    int clicks = 0;
    // The button on the item takes presses and clicks but no drags, so a drag that starts on the
    // item goes up to the list. That is also why the list logs no Down.
    itemObject->addComponent<Button>()->onClick.addListener([&] { ++clicks; });

    // Within the threshold it stays a click.
    press({400, 300});
    // A move of 5 pixels is still within the threshold; the 15 pixels further down are past it.
    move({405, 300});
    release({405, 300});
    step();
    EXPECT_EQ(clicks, 1);
    log.clear();

    press({400, 300});
    step();
    move({400, 315});
    step();
    move({400, 330});
    release({400, 330});
    step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"list:BeginDrag", "list:Drag", "list:Drag", "list:EndDrag"}));
    // The last event is EndDrag. It still carries the place where the press began and the dragging
    // flag, so a handler can measure the whole gesture.
    const PointerEventData& last = list->getComponent<Recorder>()->last;
    EXPECT_EQ(last.pressPosition, Vector2(400, 300));
    EXPECT_EQ(last.position, Vector2(400, 330));
    EXPECT_TRUE(last.dragging);
}

TEST_F(EventSystemTest, HoverEntersAndExitsOnlyTheObjectsThatChange) {
    auto outer = panel("outer", *canvasObject, {}, {400, 400});
    panel("inner", *outer, {}, {100, 100});
    move({400, 300});
    step();
    // This point is inside "outer", which spans x 200 to 600, but outside "inner", which spans 350
    // to 450. Only "inner" gets an exit; "outer" was entered along with its child and stays
    // entered.
    move({250, 300});
    step();
    move({10, 10});
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"outer:Enter", "inner:Enter", "inner:Exit", "outer:Exit"}));
}

TEST_F(EventSystemTest, WheelScrollsWhatIsUnderTheMouseAndLiftedFingersHoverNothing) {
    auto target = panel("target", *canvasObject, {}, {100, 100});
    // The wheel call has no position of its own, so the mouse has to be over the target first.
    move({400, 300});
    wheel({0, 2});
    step();
    EXPECT_EQ(log.back(), "target:Scroll");
    EXPECT_EQ(target->getComponent<Recorder>()->last.scrollDelta, Vector2(0, 2));

    log.clear();
    // Pointer 2 is tracked apart from the mouse. Once lifted it is over nothing, whereas the mouse
    // stays where it was.
    press({400, 300}, 2);
    step();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(2));
    release({400, 300}, 2);
    step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(2));
    // The mouse was already over it, so the finger's enter and exit come on their own.
    EXPECT_EQ(log, (std::vector<std::string>{"target:Enter", "target:Down", "target:Up", "target:Click",
                                             "target:Exit"}));
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsObjectEndsTheGestureSafely) {
    auto doomed = makeRect("doomed", *canvasObject, {}, {100, 100});
    doomed->addComponent<Image>();
    // The object goes away in the middle of its own click, while the event system may still refer
    // to it. The test's handle keeps it readable, so alive() can be asked afterwards.
    doomed->addComponent<Button>()->onClick.addListener([&] { GameObject::destroy(doomed); });
    clickAt({400, 300});
    EXPECT_FALSE(doomed->alive());
    // The same place is clicked again to show that the destroyed button is no longer found or
    // called.
    clickAt({400, 300});
    move({10, 10});
    step();
    EXPECT_EQ(EventSystem::currentEnteredObject(0), nullptr);
}

} // namespace
} // namespace engine
