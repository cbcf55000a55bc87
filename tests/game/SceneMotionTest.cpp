/*
 * Drives small scene decorations frame by frame and compares their transforms with worked values:
 * a bob, a stepped turn, a scale pulse, a board that faces the main camera, and a layout that
 * scatters copies of templates. Most tests walk a table of cases, building a fresh object for each
 * and destroying it afterwards so that cases do not affect each other. The bob counts frames,
 * while the turn and the pulse gather frame time until a step is due. The last test reads the
 * settings of all five from a JSON template.
 */
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "flow/GameControl.h"
#include "flow/RandomLayout.h"
#include "flow/SceneMotionTypes.h"
#include "flow/SimpleBillboard.h"
#include "flow/SimpleScale.h"
#include "flow/YFloatAnimation.h"
#include "flow/YRotationAnimation.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace flow {
namespace {

// Decorations run on rendered frames: every test here runs with the battle paused.
class SceneMotionTest : public tests::EngineFixture {
protected:
    void SetUp() override {
        GameControl::Pause();
        // Registers the component types by name, so that the template test can create them from
        // their type strings.
        SceneMotionTypes::registerAll();
    }

    // The transform is set before the component is added, so the component finds its starting
    // position and scale in place however early it reads them.
    template <class T>
    std::shared_ptr<T> carried(engine::Vector3 position, engine::Vector3 scale = engine::Vector3::one()) {
        auto object = engine::GameObject::create("decoration");
        object->transform().setPosition(position);
        object->transform().setLocalScale(scale);
        return object->template addComponent<T>();
    }

    // Runs frames of a chosen length, for the tests in which the frame time decides the result.
    void frames(float seconds, int count) {
        for (int i = 0; i < count; ++i) {
            loop.frame(seconds);
        }
    }

    std::shared_ptr<engine::Camera> cameraAt(engine::Vector3 position, engine::Vector3 euler) {
        auto eye = engine::GameObject::create("Main Camera");
        // The billboard looks for the main camera, and this tag is what makes the object one.
        eye->setTag(engine::Camera::kMainCameraTag);
        eye->transform().setPosition(position);
        eye->transform().setEulerAngles(euler);
        return eye->addComponent<engine::Camera>();
    }
};

TEST_F(SceneMotionTest, TheBobMovesOnlyItsAxisByOneStepAFrameWhateverTheFrameLasts) {
    struct Case {
        const char* name;
        int axis;
        int dir;
        int lifeFrame;
        float speed;
        int frames;
        engine::Vector3 offset;
    };
    // Each frame adds speed to a time, and the offset runs up to the top and back: 100 × 0.033 =
    // 3.3 passes the top at 3 by 0.3 and gives 2.7. The time itself wraps at lifeFrame, so 3 × 0.4
    // = 1.2 becomes 0.2 when lifeFrame is 1. Axis codes are 1, 2 and 4 for x, y and z; 3 is not
    // read as x and y together.
    const Case cases[] = {
        {"y, 30 frames up the slope", 2, 1, 30, 0.033f, 30, {0, 0.99f, 0}},
        {"y, past the top and back down", 2, 1, 30, 0.033f, 100, {0, 2.7f, 0}},
        {"x downwards", 1, -1, 30, 0.033f, 30, {-0.99f, 0, 0}},
        {"z", 4, 1, 30, 0.033f, 30, {0, 0, 0.99f}},
        {"code 3 names no axis", 3, 1, 30, 0.033f, 30, {0, 0, 0}},
        {"the time wraps at lifeFrame", 2, 1, 1, 0.4f, 3, {0, 0.2f, 0}},
        {"lifeFrame 0 leaves it unwrapped", 2, 1, 0, 0.4f, 3, {0, 1.2f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector3 start{1, 2, 3};
        const auto bob = carried<YFloatAnimation>(start);
        bob->axis = c.axis;
        bob->dir = c.dir;
        bob->lifeFrame = c.lifeFrame;
        bob->speed = c.speed;
        // Long and short frames alike: the step is per frame.
        loop.frame(0.5f);
        // The long frame above was the first of the count, so one fewer is left to run.
        frames(0.001f, c.frames - 1);
        EXPECT_TRUE(tests::VectorNear(bob->transform().position(), start + c.offset, 1e-3f));
        engine::GameObject::destroy(bob->gameObjectPtr());
    }
}

TEST_F(SceneMotionTest, TheBobLeavesTheOtherCoordinatesWhereSomethingElsePutThem) {
    const auto bob = carried<YFloatAnimation>({1, 2, 3});
    step(10);
    bob->transform().setPosition({7, 50, -4});
    step();
    // The bob sets its own axis from the starting height plus its offset, so the 50 is
    // overwritten: 2 + 11 × 0.033 = 2.363. The other two coordinates are taken from the transform
    // as it stands, so 7 and -4 survive.
    EXPECT_TRUE(tests::VectorNear(bob->transform().position(), {7, 2 + 11 * 0.033f, -4}, 1e-4f));
}

TEST_F(SceneMotionTest, TheTurnTakesWholeStepsOfOneLifeFrameOfTime) {
    struct Case {
        const char* name;
        int lifeFrame;
        int axis;
        std::vector<float> frameSeconds;
        engine::Vector3 euler;
    };
    // One step of 12 degrees is due for every 1/lifeFrame seconds gathered, so at 30 a frame of
    // 0.11 s holds three steps. Time left over is kept: eleven such frames make 1.21 s, which is
    // 36 steps or 432 degrees, seen as 72. Dropping the remainder would give only 33 steps and end
    // at 36 degrees. A negative lifeFrame makes the step time negative, and a loop taking such
    // steps off the gathered time would not end.
    const Case cases[] = {
        {"a short frame turns nothing", 30, 2, {0.02f}, {0, 0, 0}},
        {"short frames add up", 30, 2, {0.02f, 0.02f}, {0, 12, 0}},
        {"one step", 30, 2, {0.05f}, {0, 12, 0}},
        {"a long frame turns three steps", 30, 2, {0.11f}, {0, 36, 0}},
        {"past a whole turn it wraps", 30, 2, std::vector<float>(11, 0.11f), {0, 72, 0}},
        {"lifeFrame sets the pace", 10, 2, {0.11f}, {0, 12, 0}},
        {"about z", 30, 4, {0.05f}, {0, 0, 12}},
        {"code 3 turns nothing", 30, 3, {0.11f}, {0, 0, 0}},
        {"a negative lifeFrame turns nothing, and returns", -1, 2, {0.11f}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto turn = carried<YRotationAnimation>({});
        turn->lifeFrame = c.lifeFrame;
        turn->axis = c.axis;
        // The delay must not hold the turn back: the cases still expect their steps from the first
        // frame on.
        turn->delay = 5;
        for (const float seconds : c.frameSeconds) {
            loop.frame(seconds);
        }
        // Rotations are compared rather than angles, so 432 and 72 degrees count as the same.
        EXPECT_TRUE(
            tests::RotationNear(turn->transform().localRotation(), engine::Quaternion::Euler(c.euler)));
        engine::GameObject::destroy(turn->gameObjectPtr());
    }
}

TEST_F(SceneMotionTest, ThePulseSwellsEachAxisByItsOwnAmountFromTheStartingScale) {
    struct Case {
        const char* name;
        float frameSeconds;
        int frames;
        engine::Vector3 scale;
    };
    // Amounts 0.1, 0.2 and 0; one step of 0.03 each time 0.03 s have gathered.
    const Case cases[] = {
        {"three steps", 1.0f / 30, 3, {2.09f, 1.09f, 1}},
        {"five steps: x is coming back", 1.0f / 30, 5, {2.05f, 1.15f, 1}},
        {"short frames gather, then start again from zero", 0.02f, 4, {2.06f, 1.06f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pulse = carried<SimpleScale>({}, {2, 1, 1});
        pulse->scaleY = 0.2f;
        pulse->scaleZ = 0;
        frames(c.frameSeconds, c.frames);
        EXPECT_TRUE(tests::VectorNear(pulse->transform().localScale(), c.scale, 1e-4f));
        // The component's _local has to match the scale it last wrote to the transform.
        EXPECT_EQ(pulse->_local, pulse->transform().localScale());
        engine::GameObject::destroy(pulse->gameObjectPtr());
    }
}

TEST_F(SceneMotionTest, TheBillboardFacesTheMainCameraWithoutNaNUnderAStraightDownView) {
    struct Case {
        const char* name;
        engine::Vector3 camera;
        engine::Vector3 euler;
    };
    // In the first case the camera is right above the board, so the direction to it is parallel to
    // the world's up vector. A look rotation built from those two alone has no sideways axis, and
    // normalising a zero vector is where NaN could come from.
    const Case cases[] = {
        {"straight down, as both screens look", {2, 10, 3}, {90, 0, 0}},
        {"tilted", {2, 10, -7}, {45, 0, 0}},
        {"level, to the side", {12, 0, 3}, {0, -90, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto camera = cameraAt(c.camera, c.euler);
        const auto board = carried<SimpleBillboard>({2, 0, 3});
        step();
        const engine::Vector3 forward = board->transform().forward();
        EXPECT_FALSE(std::isnan(forward.x) || std::isnan(forward.y) || std::isnan(forward.z));
        EXPECT_TRUE(tests::VectorNear(forward, (c.camera - engine::Vector3{2, 0, 3}).normalized(), 1e-4f));
        engine::GameObject::destroy(camera->gameObjectPtr());
        engine::GameObject::destroy(board->gameObjectPtr());
        // This frame lets the destroyed objects leave the scene, so the next case does not find
        // the old main camera.
        step();
    }
}

// Puts its object somewhere else during the frame's update pass.
class Mover final : public engine::Component {
public:
    engine::Vector3 to;

private:
    void update() override { transform().setPosition(to); }
};

TEST_F(SceneMotionTest, TheBillboardFacesACameraMovedDuringTheFrameAndKeepsStillWithoutOne) {
    const auto board = carried<SimpleBillboard>({0, 0, 0});
    board->transform().setEulerAngles({0, 30, 0});
    step();
    EXPECT_TRUE(tests::RotationNear(board->transform().rotation(), engine::Quaternion::Euler(0, 30, 0)))
        << "no camera: left as it was";
    const auto camera = cameraAt({0, 0, 10}, {});
    camera->gameObject().addComponent<Mover>()->to = {10, 0, 0};
    step();
    // The camera began the frame at (0, 0, 10) and was moved to (10, 0, 0) in the update pass.
    // Facing +x rather than +z shows that the board turns after that pass, although it was created
    // before the camera.
    EXPECT_TRUE(tests::VectorNear(board->transform().forward(), {1, 0, 0}, 1e-4f));
}

// Sets up a layout with two templates to draw from and 60 copies to place. The random generator is
// seeded, so each run of a test sees the same draws.
class RandomLayoutTest : public SceneMotionTest {
protected:
    void SetUp() override {
        SceneMotionTest::SetUp();
        engine::Random::seed(11);
        layout = engine::GameObject::create("scatter")->addComponent<RandomLayout>();
        for (const char* name : {"rock", "tree"}) {
            layout->tmp.push_back(std::make_shared<const engine::ObjectTemplate>(
                *engine::ObjectTemplate::parse(std::string(R"({"name": ")") + name + R"("})", name)));
        }
        // Rectangles are x, y, width and height, so copies may land from -10 to 10 on both ground
        // axes except in the square from -4 to 4. That square is 64 of 400 units of area, or 0.16.
        layout->maxRect = {-10, -10, 20, 20};
        layout->minRect = {-4, -4, 8, 8};
        layout->num = 60;
    }

    // Returns owning pointers, so a test can still ask an old copy whether it is alive after the
    // layout has dropped it.
    std::vector<std::shared_ptr<engine::GameObject>> children() const {
        std::vector<std::shared_ptr<engine::GameObject>> found;
        for (std::size_t i = 0; i < layout->transform().childCount(); ++i) {
            found.push_back(layout->transform().childObject(i));
        }
        return found;
    }

    std::shared_ptr<RandomLayout> layout;
};

TEST_F(RandomLayoutTest, RunScattersCopiesOnTheGroundOutsideTheKeptClearRectangle) {
    tests::LogCapture log;
    layout->run();
    step();
    const auto copies = children();
    ASSERT_EQ(copies.size(), 60u);
    int rocks = 0;
    for (const auto& copy : copies) {
        const engine::Vector3 p = copy->transform().localPosition();
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_FALSE(layout->minRect.Contains({p.x, p.z})) << p;
        rocks += copy->name() == "rock" ? 1 : 0;
    }
    // Both templates must turn up among the 60 copies, so the choice is made per copy and not once
    // per run.
    EXPECT_GT(rocks, 0);
    EXPECT_LT(rocks, 60);
    EXPECT_TRUE(log.contains("开始生成(-4, -4) (4, 4)"));
    EXPECT_GT(log.count("pos1:"), 0u) << "about one draw in six lands inside";
    EXPECT_EQ(log.count("pos1:"), log.count("pos2:"));
}

TEST_F(RandomLayoutTest, RunAgainReplacesTheCopiesAndClearLeavesNone) {
    layout->run();
    step();
    const auto first = children();
    layout->num = 5;
    layout->run();
    // Destroyed copies stay in the child list until the next frame, so counting before this step
    // would include the 60 old ones.
    step();
    EXPECT_EQ(children().size(), 5u);
    for (const auto& old : first) {
        EXPECT_FALSE(old->alive());
    }
    layout->clear();
    // The copy is already dead but still listed as a child, which is why front() is valid here;
    // the step below empties the list.
    EXPECT_FALSE(children().front()->alive()) << "destroyed at once";
    step();
    EXPECT_TRUE(children().empty());
}

TEST_F(RandomLayoutTest, WithoutATemplateRunDrawsNothingAndKeepsTheChildren) {
    layout->num = 3;
    layout->run();
    step();
    // The list is not empty but its one entry is null, so checking the list's size would not be
    // enough to refuse the run.
    layout->tmp = {nullptr};
    engine::Random::seed(5);
    // The capture starts after the first run, whose own start message would otherwise break the
    // check below.
    tests::LogCapture log;
    layout->run();
    step();
    EXPECT_EQ(children().size(), 3u);
    // A fresh stream with the same seed gives the first value of the sequence. A single draw
    // inside run() would have moved the shared generator past it.
    EXPECT_EQ(engine::Random::value(), engine::RandomStream(5).value()) << "no draw was made";
    EXPECT_FALSE(log.contains("开始生成"));
    EXPECT_TRUE(log.contains("no template"));
}

TEST_F(SceneMotionTest, TemplatesNameEachHelperWithItsSettings) {
    // Within each helper the numbers differ from one another, so a setting read into the wrong
    // field would show. The last rectangle has a string among its numbers, to see that it is
    // refused as a whole and not filled in part.
    const auto object = engine::ObjectTemplate::parse(R"({"name": "deco", "components": [
        {"type": "SimpleBillboard"},
        {"type": "YFloatAnimation", "lifeFrame": 10, "distance": 0.5, "speed": 0.01, "axis": 4, "dir": -1},
        {"type": "YRotationAnimation", "lifeFrame": 12, "angle": 30, "axis": 1},
        {"type": "SimpleScale", "speed": 0.05, "scaleX": 0.2, "scaleY": 0.3, "scaleZ": 0.4},
        {"type": "RandomLayout", "num": 4, "minRect": [-1, -2, 2, 4], "maxRect": [-5, -5, 10, "ten"],
         "tmp": [{"name": "shell"}, {"name": "stone", "children": [{"name": "moss"}]}]}]})",
                                                      "deco")
                            ->instantiate(nullptr);
    ASSERT_NE(object->getComponent<SimpleBillboard>(), nullptr);
    const auto bob = object->getComponent<YFloatAnimation>();
    ASSERT_NE(bob, nullptr);
    // Whole numbers are cast to float so that one comparison covers all the settings of the
    // helper.
    EXPECT_EQ((std::vector<float>{float(bob->lifeFrame), bob->distance, bob->speed, float(bob->axis),
                                  float(bob->dir)}),
              (std::vector<float>{10, 0.5f, 0.01f, 4, -1}));
    const auto turn = object->getComponent<YRotationAnimation>();
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ((std::vector<float>{float(turn->lifeFrame), turn->angle, float(turn->axis)}),
              (std::vector<float>{12, 30, 1}));
    const auto pulse = object->getComponent<SimpleScale>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ((std::vector<float>{pulse->speed, pulse->scaleX, pulse->scaleY, pulse->scaleZ}),
              (std::vector<float>{0.05f, 0.2f, 0.3f, 0.4f}));
    const auto layout = object->getComponent<RandomLayout>();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->num, 4);
    EXPECT_EQ(layout->minRect, (engine::Rect{-1, -2, 2, 4}));
    EXPECT_EQ(layout->maxRect, engine::Rect{}) << "a malformed rectangle keeps the default";
    ASSERT_EQ(layout->tmp.size(), 2u);
    // Templates inside a setting are parsed in full, so the nested moss must survive under stone.
    EXPECT_EQ(layout->tmp[1]->root().children.size(), 1u);
}

} // namespace
} // namespace flow
