/*
 * Runs short input scripts against a small scene and checks what came of them: the pointer events
 * and keys logged, the number of frames taken, and the failure message when a step could not be
 * done. The fixture's run() parses a script, hands the steps to a new runner and drives a new main
 * loop, calling the runner after each frame. Recorders on the objects write into the fixture's one
 * log. The runner is kept after the loop is gone, so a test asks it for finish() and
 * failureMessage() once run() has returned. The last test looks up object paths directly, without
 * a script.
 */
#include "engine/input/InputScriptRunner.h"

#include "engine/input/Input.h"
#include "engine/input/InputScriptParser.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"
#include "tests/support/PointerRecorder.h"
#include "tests/support/UIFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Recorder = tests::PointerRecorder;

// Notes the keys it sees each frame.
class KeyRecorder final : public Component {
public:
    explicit KeyRecorder(std::vector<std::string>& log) : log(log) {}

protected:
    // The checks are separate, not a chain of else: one frame may bring several of these, and they
    // are then logged in this order.
    void update() override {
        if (Input::getKeyDown(SDLK_a)) {
            log.push_back("a down");
        }
        if (Input::getKeyUp(SDLK_a)) {
            log.push_back("a up");
        }
        if (Input::backPressed()) {
            log.push_back("back");
        }
    }

private:
    // A reference to the test's own vector, which is read after the run, so it must live as long
    // as this component is updated.
    std::vector<std::string>& log;
};

// An 800 x 600 window over the ground, sixty pixels per unit: world (x, 0, z) is pixel
// (400 + 60 x, 300 - 60 z); a canvas at one pixel per unit over it.
class InputScriptRunnerTest : public tests::UIFixture {
protected:
    // The event system is shared by the whole process, so it is reset before the scene is built
    // and again in the destructor; otherwise one test's state would reach the next.
    InputScriptRunnerTest() {
        EventSystem::reset();
        auto object = GameObject::create("Main Camera");
        object->transform().setPosition({0, 10, 0});
        // Looks straight down from y = 10. World z then points up the screen, which is why a
        // larger z gives a smaller pixel y.
        object->transform().setEulerAngles({90, 0, 0});
        auto camera = object->addComponent<Camera>();
        // Half the height of the view in world units: 10 units over 600 pixels give the sixty
        // pixels per unit that the expected positions rest on.
        camera->orthographicSize = 5;
        camera->setScreenSize(800, 600);
        // Tiles are no part of the canvas; pointer events reach their colliders through this
        // raycaster.
        object->addComponent<PhysicsRaycaster>();
    }
    ~InputScriptRunnerTest() override { EventSystem::reset(); }

    // Makes a flat box one unit square, 60 by 60 pixels to the camera, that records its pointer
    // events in the shared log.
    std::shared_ptr<GameObject> tile(const char* name, Vector3 at) {
        auto object = GameObject::create(name);
        object->transform().setPosition(at);
        object->addComponent<BoxCollider>()->size = {1, 0.1f, 1};
        object->addComponent<Recorder>(log);
        return object;
    }
    // Makes a canvas rectangle that records its pointer events. The centre is measured from the
    // middle of the canvas with y up, so (200, 100) is window pixel (600, 200).
    std::shared_ptr<GameObject> panel(const char* name, Vector2 centre, Vector2 size = {100, 100}) {
        auto object = makeRect(name, *canvasObject, centre, size);
        object->addComponent<Image>();
        object->addComponent<Recorder>(log);
        return object;
    }
    // Returns the Text and not its object, so that a test can change what it shows while the
    // script runs.
    std::shared_ptr<Text> label(const char* name, const std::string& text) {
        auto shown = makeRect(name, *canvasObject, {}, {200, 50})->addComponent<Text>();
        shown->text = text;
        return shown;
    }

    // Parses the script (which must be good) and runs frames of a fresh main loop until the
    // runner quits it, at most `limit` frames; returns the frames run.
    int run(const std::string& script, int limit = 200) {
        auto parsed = InputScriptParser::parse(script);
        EXPECT_TRUE(parsed.errors.empty());
        // Replaces the runner of an earlier run, so a test may call run() several times; the scene
        // and the log are carried over, not cleared.
        runner.emplace(std::move(parsed.steps));
        MainLoop scripted(scene, nullptr);
        int frames = 0;
        while (!scripted.quitting() && frames < limit) {
            scripted.frame(kFrame);
            ++frames;
            // Comes after the frame but before the runner looks, so a change made here in frame 4
            // can satisfy a waiting step in frame 4, not in frame 5.
            if (onFrame) {
                onFrame(frames);
            }
            runner->afterFrame(scripted, nullptr);
        }
        // Kept because the loop is local: it tells a run that quit from one that used up its
        // limit.
        quit = scripted.quitting();
        return frames;
    }

    // Presses, clicks and drags, without the hover events.
    std::vector<std::string> gestures() const { return tests::withoutHover(log); }

    std::vector<std::string> log;
    std::optional<InputScriptRunner> runner;
    // Called with the frame's number, which starts at 1 in each run. It stays set between runs, so
    // a test with several scripts must replace or clear it.
    std::function<void(int)> onFrame;
    bool quit = false;
};

TEST_F(InputScriptRunnerTest, AWorldObjectIsClickedThroughTheCameraAndPicking) {
    auto target = tile("tower", {2, 0, 1});
    run("click tower");
    EXPECT_EQ(gestures(), (std::vector<std::string>{"tower:Down", "tower:Up", "tower:Click"}));
    // World (2, 0, 1) is pixel (400 + 120, 300 - 60).
    EXPECT_TRUE(tests::VectorNear(target->getComponent<Recorder>()->last.position, {520, 240}, 1e-3f));
    EXPECT_TRUE(runner->finish());
}

TEST_F(InputScriptRunnerTest, AUnitIsPressedInTheMiddleOfItsPickShapeNotAtItsFeet) {
    // The box stands beside the origin, as a unit's box rises from its feet.
    auto target = tile("monster", {2, 0, 1});
    auto box = target->getComponent<BoxCollider>();
    // Moves the box to z 1.4 to 1.8, clear of the object's own position at z = 1. A press there
    // would miss; the middle, z = 1.6, is pixel y 300 - 96 = 204.
    box->center = {0, 0, 0.6f};
    box->size = {1, 0.1f, 0.4f};
    run("click monster");
    EXPECT_EQ(gestures(), (std::vector<std::string>{"monster:Down", "monster:Up", "monster:Click"}));
    EXPECT_TRUE(tests::VectorNear(target->getComponent<Recorder>()->last.position, {520, 204}, 1e-3f));
}

TEST_F(InputScriptRunnerTest, AScreenWidgetOverTheObjectTakesTheClickAsForARealPointer) {
    tile("tower", {2, 0, 1});
    // Canvas (120, 60) from the centre is window pixel (520, 240).
    panel("cover", {120, 60});
    run("click tower");
    EXPECT_EQ(gestures(), (std::vector<std::string>{"cover:Down", "cover:Up", "cover:Click"}));
}

TEST_F(InputScriptRunnerTest, UiObjectsAreClickedAtTheirRectsCentreAndPointsWhereTheySay) {
    // Two pixels wide: only its centre takes the click.
    panel("ok", {-200, 100}, {2, 2});
    panel("other", {200, 100});
    // The first target is given as a path and the second as a window pixel: (600, 200) is the
    // centre of "other".
    run("click Canvas/ok\nclick 600,200\n");
    EXPECT_EQ(gestures(), (std::vector<std::string>{"ok:Down", "ok:Up", "ok:Click", "other:Down", "other:Up",
                                                    "other:Click"}));
}

TEST_F(InputScriptRunnerTest, ADragPressesMovesAndReleasesOverItsFrames) {
    panel("handle", {0, 0});
    // The handle's centre is pixel (400, 300), so the pointer travels 200 pixels up in four moves
    // of 50.
    const int frames = run("drag Canvas/handle 400,100 4");
    const auto seen = gestures();
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen.front(), "handle:Down");
    EXPECT_EQ(seen[1], "handle:BeginDrag");
    EXPECT_EQ(seen.back(), "handle:EndDrag");
    EXPECT_TRUE(tests::VectorNear(Input::mousePosition(), {400, 100}));
    // Press, four moves with the release on the last, and the frame that handles it.
    EXPECT_EQ(frames, 6);
}

TEST_F(InputScriptRunnerTest, WaitsCountFramesOrUnscaledSeconds) {
    struct Case {
        const char* script;
        int frames;
    };
    // The frame on which the runner quits is counted too, so "wait 3" takes 4. A wait of 1s spans
    // 30 frames; with 2 more and the quitting frame that makes 33.
    const Case cases[] = {
        {"quit", 1}, {"wait 0", 1}, {"wait 3", 4}, {"wait 0.1s", 4}, {"wait 1s\nwait 2", 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(c.script), c.frames);
        EXPECT_TRUE(runner->finish());
    }
}

TEST_F(InputScriptRunnerTest, WaitsForAnObjectToAppearOrBecomeActive) {
    // Created inactive: "wait exists" must find it at once, within its limit of one frame, while
    // "wait active" holds until frame 3.
    auto box = GameObject::create("box", false);
    onFrame = [&](int frame) {
        if (frame == 3) {
            box->setActive(true);
        }
        if (frame == 5) {
            GameObject::create("late");
        }
    };
    // The object made in frame 5 is seen in that same frame, and the quit follows without taking
    // another.
    EXPECT_EQ(run("wait exists box 1\nwait active box\nwait exists late 10\nquit"), 5);
    EXPECT_TRUE(runner->finish());
}

TEST_F(InputScriptRunnerTest, AFailedStepQuitsNamingItsLine) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // A limit without a unit counts frames and one with "s" counts seconds, and the message
    // repeats it in the same form. Only the first two cases spell out the prefix with line and
    // step; the rest match a part of the message.
    const Case cases[] = {
        {"wait 1\nwait exists nothing 5",
         "input script line 2 (wait exists nothing 5): nothing did not appear within 5 "
         "frames"},
        {"wait active hidden 0.1s",
         "input script line 1 (wait active hidden 0.1s): hidden did not become active "
         "within 0.1s"},
        {"expect text Canvas/label \"bye\"", "Canvas/label shows \"hello\""},
        {"expect text Canvas/none \"bye\"", "Canvas/none does not exist"},
        {"expect text Canvas \"bye\"", "Canvas has no Text"},
        {"click nothing", "nothing does not exist"},
        {"click hidden", "hidden is not active"},
        {"click faraway", "faraway is off screen"},
        {"drag 1,1 nothing", "nothing does not exist"},
        {"screenshot shot.png", "no display to take a screenshot of"},
    };
    GameObject::create("hidden", false);
    // At x = 100 its pixel is 400 + 6000, far beyond the window's width of 800.
    GameObject::create("faraway")->transform().setPosition({100, 0, 0});
    label("label", "hello");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        tests::LogCapture capture;
        // The added quit would end the run as a success if the failing step were passed over;
        // finish() being false shows that it was not.
        run(std::string(c.script) + "\nquit");
        EXPECT_TRUE(quit);
        EXPECT_FALSE(runner->finish());
        EXPECT_NE(runner->failureMessage().find(c.failure), std::string::npos) << runner->failureMessage();
        // The failure must also reach the log, in the same words as failureMessage().
        EXPECT_TRUE(capture.contains(runner->failureMessage()));
    }
}

TEST_F(InputScriptRunnerTest, AnExpectationMayWaitForTheTextToChange) {
    auto shown = label("label", "hello");
    onFrame = [&](int frame) {
        if (frame == 4) {
            shown->text = "bye";
        }
    };
    // The first expectation has no limit and holds in frame 1. The second then waits, and passes
    // in frame 4 when the text changes. The end of the script quits without a quit step.
    EXPECT_EQ(run("expect text Canvas/label \"hello\"\nexpect text Canvas/label \"bye\" 10"), 4);
    EXPECT_TRUE(runner->finish());
}

TEST_F(InputScriptRunnerTest, ANumberIsAwaitedUntilTheLabelReadsAtLeastIt) {
    auto shown = label("gold", "60");
    onFrame = [&](int frame) {
        // Frames 1 and 2 show 69.5, enough for 60 but not for 70. "2/6" in frames 3 to 5 must not
        // pass for a number that is large enough, and 71 ends the wait in frame 6.
        shown->text = frame < 3 ? "69.5" : frame < 6 ? "2/6" : "71";
    };
    EXPECT_EQ(run("expect at least Canvas/gold 60\nexpect at least Canvas/gold 70 10"), 6);
    EXPECT_TRUE(runner->finish());
    // Leaves the label at 71, the value the message below must quote.
    onFrame = nullptr;
    run("expect at least Canvas/gold 100 3");
    EXPECT_EQ(runner->failureMessage(),
              "input script line 1 (expect at least Canvas/gold 100 3): Canvas/gold shows \"71\"");
}

TEST_F(InputScriptRunnerTest, ARememberedObjectIsExpectedStillOrMoved) {
    auto walker = GameObject::create("walker");
    onFrame = [&](int frame) {
        if (frame >= 6) {
            walker->transform().setPosition({0.01f * static_cast<float>(frame), 0, 0});
        }
    };
    // Noted in frame 1; still in frame 2; moving from frame 6, which the wait sees.
    EXPECT_EQ(run("remember walker\nexpect still walker\nexpect moved walker 20\nquit"), 6);
    EXPECT_TRUE(runner->finish());

    struct Case {
        const char* script;
        const char* failure;
    };
    const Case cases[] = {
        {"remember walker\nexpect moved walker", "walker still stands at (0, 0, 0) since line 1"},
        {"remember walker\nexpect moved walker 3", "walker still stands at"},
        {"remember nothing", "nothing does not exist"},
    };
    onFrame = nullptr;
    // The first run left the walker at x = 0.06, and the first message names the origin.
    walker->transform().setPosition({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        tests::LogCapture capture;
        run(std::string(c.script) + "\nquit");
        EXPECT_FALSE(runner->finish());
        EXPECT_NE(runner->failureMessage().find(c.failure), std::string::npos) << runner->failureMessage();
    }
    onFrame = [&](int frame) {
        if (frame == 2) {
            walker->transform().setPosition({1, 0, 0});
        }
    };
    // The wait puts the check after the move made in frame 2; the position remembered in frame 1
    // is still the origin.
    run("remember walker\nwait 3\nexpect still walker\nquit");
    EXPECT_NE(runner->failureMessage().find("walker moved to (1, 0, 0) since line 1"), std::string::npos)
        << runner->failureMessage();
    onFrame = [&](int frame) {
        if (frame == 2) {
            // The test still holds the pointer, so "gone" has to mean destroyed, not freed.
            GameObject::destroy(walker);
        }
    };
    run("remember walker\nwait 3\nexpect still walker\nquit");
    EXPECT_NE(runner->failureMessage().find("walker, remembered at line 1, is gone"), std::string::npos)
        << runner->failureMessage();
}

TEST_F(InputScriptRunnerTest, KeysArePressedAndReleasedAndEscapeIsTheBackKey) {
    GameObject::create("keys")->addComponent<KeyRecorder>(log);
    // The press and the release of "a" are logged apart, and Escape arrives as the back event.
    run("key a\nkey Escape");
    EXPECT_EQ(log, (std::vector<std::string>{"a down", "a up", "back"}));
}

TEST_F(InputScriptRunnerTest, ARunThatStopsEarlyFailsOnTheStepItReached) {
    tests::LogCapture capture;
    // The limit of 10 frames ends the loop during the second wait, and no one tells the runner.
    // Asking finish() before the last step is done counts as a failure of the step it was on.
    run("wait 2\nwait 100\nquit", 10);
    EXPECT_FALSE(runner->finish());
    EXPECT_EQ(runner->failureMessage(),
              "input script line 2 (wait 100): the run stopped before this step was done");
}

TEST_F(InputScriptRunnerTest, TypedTextGoesToTheFocusedFieldOnly) {
    auto field = panel("Gold", {0, 0})->addComponent<InputField>();
    field->contentType = InputField::ContentType::IntegerNumber;
    // Its rectangle starts 50 pixels above the top of "Gold", so the click cannot touch it.
    auto other = panel("Other", {0, 150})->addComponent<InputField>();
    run("type \"7\"\nclick Gold\ntype \"2a00\"\nquit");
    // The "7" found no focused field, which loses the text but does not fail the script. The "a"
    // in "2a00" is dropped by the integer field.
    EXPECT_TRUE(runner->finish()) << runner->failureMessage();
    // Typed before the click: nobody had the focus. After it: once, filtered as typing is.
    EXPECT_EQ(field->text(), "200");
    EXPECT_EQ(other->text(), "");
}

TEST_F(InputScriptRunnerTest, ANumberedNameTakesThatSiblingOfTheName) {
    auto level = GameObject::create("level");
    std::vector<std::shared_ptr<GameObject>> holders;
    for (const char* name : {"holder", "other", "holder", "holder"}) {
        holders.push_back(GameObject::create(name));
        holders.back()->transform().setParent(&level->transform());
    }
    auto label = GameObject::create("Label");
    label->transform().setParent(&holders[2]->transform());
    auto spare = GameObject::create("level");
    // No frame runs between this and the lookups, so a destroyed object must drop out of the
    // numbering at once: holders[2] becomes holder#0 and holders[3] becomes holder#1.
    GameObject::destroy(holders[0]);

    struct Case {
        const char* path;
        std::shared_ptr<GameObject> found;
    };
    // Numbers start at 0 and count only siblings of the same name, so "other" is other#0 although
    // it stands second. A number settles the choice: holder#1/Label is null, though holder#0 has a
    // Label. A first name is looked up at any depth, as "holder#1" shows.
    const Case cases[] = {
        {"level/holder#0", holders[2]},    {"level/holder#1", holders[3]},
        {"level/holder#2", nullptr},       {"level/holder", holders[2]},
        {"holder#1", holders[3]},          {"level/holder#0/Label", label},
        {"level/holder#1/Label", nullptr}, {"level#1", spare},
        {"level#1/holder", nullptr},       {"level/other#0", holders[1]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(InputScriptRunner::findPath(c.path), c.found);
    }
}

} // namespace
} // namespace engine
