/*
 * Sends pointer events through the main loop to tiles on the ground and checks which handlers are
 * called, in what order and with which world point. The camera's PhysicsRaycaster turns a screen
 * position into a collider hit, and the event system passes the event to a handler on that object
 * or on a parent. Recorders append "name:Event" entries to one log owned by the fixture, so a test
 * compares a whole gesture as a list. Each event takes a frame of its own, which makes the order
 * of presses, moves and releases the order of the calls.
 */
#include "engine/physics/PhysicsRaycaster.h"

#include "engine/input/PointerHandlers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"
#include "tests/support/PointerRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Recorder = tests::PointerRecorder;

// A 100 x 100 screen over the ground, ten pixels per unit: world (x, 0, z) is pixel (50 + 10 x, 50 - 10 z).
class PhysicsRaycasterTest : public tests::EngineFixture {
protected:
    PhysicsRaycasterTest() {
        auto object = GameObject::create("Main Camera");
        object->transform().setPosition({0, 10, 0});
        // A pitch of 90 degrees makes the camera look straight down from its height of 10.
        object->transform().setEulerAngles({90, 0, 0});
        auto camera = object->addComponent<Camera>();
        // This is half the visible height, so 10 units fill the 100 pixels.
        camera->orthographicSize = 5;
        camera->setScreenSize(100, 100);
        object->addComponent<PhysicsRaycaster>();
    }

    // A flat two-unit tile centred on (x, 0, z).
    std::shared_ptr<GameObject> tile(const char* name, float x, float z, bool withRecorder = true) {
        auto object = GameObject::create(name);
        object->transform().setPosition({x, 0, z});
        // The box is 0.1 thick around y = 0, so rays from above meet it at y = 0.05, the height
        // seen in the expected world points.
        object->addComponent<BoxCollider>()->size = {2, 0.1f, 2};
        if (withRecorder) {
            object->addComponent<Recorder>(log);
        }
        return object;
    }

    // One pointer event per frame, through the main loop and its event system.
    void send(PlatformEvent::Kind kind, float x, float y) {
        PlatformEvent e;
        e.kind = kind;
        e.pointerId = 0;
        // A move carries no button change; presses and releases use button 1.
        e.button = kind == PlatformEvent::Kind::PointerMove ? 0 : 1;
        e.position = {x, y};
        // Injecting only queues the event; the step after it runs the frame that delivers it.
        loop.inject(e);
        step();
    }
    void down(float x, float y) { send(PlatformEvent::Kind::PointerDown, x, y); }
    void move(float x, float y) { send(PlatformEvent::Kind::PointerMove, x, y); }
    void up(float x, float y) { send(PlatformEvent::Kind::PointerUp, x, y); }

    // The presses, clicks and drags, without the hover events.
    std::vector<std::string> gestures() const {
        std::vector<std::string> out;
        for (const auto& entry : log) {
            // Enter and Exit depend on where the pointer passes, so they are dropped to keep the
            // expected lists about the gesture alone.
            if (!entry.ends_with(":Enter") && !entry.ends_with(":Exit")) {
                out.push_back(entry);
            }
        }
        return out;
    }

    std::vector<std::string> log;
};

TEST_F(PhysicsRaycasterTest, ATapClicksWithTheGroundPointUnderIt) {
    auto a = tile("a", 0, 0);
    down(52, 48);
    // The move is 3 pixels each way, about 4.2 in all, so the gesture remains a click. The world
    // point is that of the release: pixel (55, 45) is x = 0.5, z = 0.5.
    move(55, 45); // under the drag threshold
    up(55, 45);
    EXPECT_EQ(gestures(), (std::vector<std::string>{"a:Down", "a:Up", "a:Click"}));
    EXPECT_TRUE(
        tests::VectorNear(a->getComponent<Recorder>()->last.worldPosition, {0.5f, 0.05f, 0.5f}, 1e-4f));
}

TEST_F(PhysicsRaycasterTest, ADragGoesToThePressedObjectAndIsNoClick) {
    auto a = tile("a", 0, 0);
    tile("b", 3, 0);
    down(50, 50);
    move(56, 50);
    move(70, 50);
    move(80, 50); // over b now: the drag stays with a
    up(80, 50);
    // Three moves give one BeginDrag and two Drags. Up comes before EndDrag, no Click follows, and
    // b gets none of these although the release is above it.
    EXPECT_EQ(gestures(),
              (std::vector<std::string>{"a:Down", "a:BeginDrag", "a:Drag", "a:Drag", "a:Up", "a:EndDrag"}));
    EXPECT_TRUE(tests::VectorNear(a->getComponent<Recorder>()->last.worldPosition, {3, 0.05f, 0}, 1e-4f))
        << "the world point follows the pointer";
}

TEST_F(PhysicsRaycasterTest, HandlersAreFoundUpTheParentsAndClicksNeedTheSameObject) {
    auto owner = GameObject::create("owner");
    owner->addComponent<Recorder>(log);
    // Built without a recorder, so the ray hits an object that handles nothing and the event has
    // to climb to its parent.
    auto part = tile("part", 0, 0, false);
    part->transform().setParent(&owner->transform());
    tile("b", 3, 0);
    down(50, 50);
    up(50, 50);
    EXPECT_EQ(gestures(), (std::vector<std::string>{"owner:Down", "owner:Up", "owner:Click"}));

    log.clear();
    down(50, 50);
    // The release still goes to the object that was pressed, but a click needs press and release
    // to end at the same handler.
    up(80, 50); // no drag handler would start a drag here without moves: released over b
    EXPECT_EQ(gestures(), (std::vector<std::string>{"owner:Down", "owner:Up"}));

    log.clear();
    // Pixel (20, 20) is the world point (-3, 0, 3), where there is no collider.
    down(20, 20); // the bare ground
    up(20, 20);
    EXPECT_TRUE(gestures().empty());
}

TEST_F(PhysicsRaycasterTest, AHandlerThatDestroysItsObjectEndsTheGestureQuietly) {
    // Destroys its own object while the press is still being handed out. The recorder was added
    // first and logs the press before the object goes.
    class Destroyer final : public Component, public IPointerDownHandler {
    public:
        void OnPointerDown(PointerEventData&) override { GameObject::destroy(gameObjectPtr()); }
    };
    auto a = tile("a", 0, 0);
    a->addComponent<Destroyer>();
    down(50, 50);
    move(70, 50);
    up(70, 50);
    step();
    // The shared pointer keeps the object's memory valid, so it can still be asked after its
    // destruction.
    EXPECT_FALSE(a->alive());
    // Must hold before front() is read, hence an assertion that ends the test.
    ASSERT_FALSE(gestures().empty());
    EXPECT_EQ(gestures().front(), "a:Down");
    EXPECT_EQ(gestures().size(), 1u) << "nothing more reaches a destroyed object";
}

} // namespace
} // namespace engine
