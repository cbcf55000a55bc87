/*
 * Sends hand-made pointer events straight to the map view's handlers and checks two results: where
 * the main camera ends up and which events were raised, in order. The set-up builds the map, puts
 * the battle preset on the camera and only then fetches the view from the map plane. The listeners
 * append to `raised`, which the drag test clears between its phases. The last test leaves the
 * pointer aside and follows the life of the shared skill range marker.
 */
#include "flow/level/MapView.h"

#include "data/GameLogicEventConst.h"
#include "engine/render/Camera.h"
#include "flow/CameraControl.h"
#include "flow/CameraPreset.h"
#include "flow/level/LevelTypes.h"
#include "tests/game/BattleMapFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <any>

namespace battle {
namespace {

using data::GameLogicEventConst;
using tests::VectorNear;

// The battle ground under the battle camera, on a 1280 x 720 screen.
class MapViewTest : public BattleMapFixture {
protected:
    void SetUp() override {
        BattleMapFixture::SetUp();
        buildMap();
        camera = engine::Camera::main();
        camera->gameObject().addComponent<flow::CameraControl>();
        flow::CameraPreset::battle().apply();
        view = level->map().mapPlane()->getComponent<flow::MapView>();
        ASSERT_TRUE(view);
        frame();
        // Listened to by hand because the payload matters: a bool false is noted as
        // "showTowerMenu:false", while true or a payload of another type becomes ":?" and so
        // cannot pass for a closed menu.
        library::EventCenter::addListener(
            GameLogicEventConst::showTowerMenu,
            library::EventHandler::keyed(this, "menu", [this](const std::string& event, std::any& data) {
                const bool* shown = std::any_cast<bool>(&data);
                raised.push_back(event + (shown != nullptr && !*shown ? ":false" : ":?"));
            }));
        record({&GameLogicEventConst::showTowerUpgrader, &GameLogicEventConst::showTowerSkill,
                &GameLogicEventConst::showSelectEntityInfo, &GameLogicEventConst::cameraScale});
    }
    // Press and current position start equal, as for a pointer that has not moved; a drag is made
    // by changing `position` afterwards.
    static engine::PointerEventData at(engine::Vector2 screen) {
        engine::PointerEventData data;
        data.position = screen;
        data.pressPosition = screen;
        return data;
    }
    engine::Vector3 cameraAt() const { return camera->transform().position(); }

    std::shared_ptr<engine::Camera> camera;
    std::shared_ptr<flow::MapView> view;
};

// Compared as a whole vector, so the order of the four events counts and one extra recorded event
// fails the test.
const std::vector<std::string> kMenusClosed{"showTowerMenu:false", "showTowerUpgrader", "showTowerSkill",
                                            "showSelectEntityInfo"};

TEST_F(MapViewTest, ADragKeepsTheTouchedGroundUnderTheFinger) {
    const engine::Vector2 start{640, 360};
    auto data = at(start);
    view->OnBeginDrag(data);
    const engine::Vector3 touched = view->updatePos(start);
    EXPECT_TRUE(VectorNear(touched, {0, 0, 0}));
    EXPECT_EQ(raised, kMenusClosed) << "the start of a drag closes the menus";
    raised.clear();
    for (const engine::Vector2 finger : {engine::Vector2{700, 330}, engine::Vector2{840, 260}}) {
        SCOPED_TRACE(finger.x);
        data.position = finger;
        view->OnDrag(data);
        // Converted again after the camera moved: the new finger position must give the ground
        // point touched at the start.
        EXPECT_TRUE(VectorNear(view->updatePos(finger), touched, 1e-3f));
        EXPECT_FLOAT_EQ(cameraAt().y, 10) << "the height stays";
    }
    // 720 / 10.8 is 66.67 pixels a unit, so 200 pixels make 3 units and 100 make 1.5; along x the
    // camera goes against the finger.
    EXPECT_TRUE(VectorNear(cameraAt(), {-3, 10, -1.5f}, 1e-3f)) << "200 and 100 pixels at 720/10.8 a unit";
    EXPECT_EQ(raised, std::vector<std::string>(2, GameLogicEventConst::cameraScale));
}

TEST_F(MapViewTest, ADragStopsAtTheBattlesLimits) {
    auto data = at({640, 360});
    view->OnBeginDrag(data);
    // 100000 pixels are about 1500 units at that scale, so the limits alone decide where the
    // camera stops.
    data.position = {640 + 100000, 360 - 100000};
    view->OnDrag(data);
    EXPECT_TRUE(VectorNear(cameraAt(), {-26.236f, 10, -18.321f}, 2e-3f));
}

TEST_F(MapViewTest, ATapClosesTheMenus) {
    auto data = at({100, 100});
    view->OnPointerClick(data);
    EXPECT_EQ(raised, kMenusClosed);
    EXPECT_TRUE(VectorNear(cameraAt(), {0, 10, 0}));
}

TEST_F(MapViewTest, NoGroundPointWhereTheViewMissesTheGround) {
    struct Case {
        const char* name;
        engine::Vector3 position;
        engine::Vector3 angles;
    };
    // In the first case the view runs parallel to the ground; in the second the camera is ten
    // units below it and looks further down. Both answer with the zero vector, which a touch on
    // the origin gives as well.
    for (const Case& c : {Case{"looking along the ground", {0, 10, 0}, {0, 0, 0}},
                          Case{"the ground behind the camera", {0, -10, 0}, {90, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        camera->transform().setPosition(c.position);
        camera->transform().setEulerAngles(c.angles);
        EXPECT_EQ(view->updatePos({300, 200}), engine::Vector3::zero());
    }
}

TEST_F(MapViewTest, TheSkillRangeMarkerIsMadeOnceHidden) {
    const auto marker = flow::MapView::skillRange();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->name(), "skillRange");
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(flow::MapView::skillRange(), marker);
    engine::GameObject::destroy(level->gameObjectPtr());
    frame();
    EXPECT_EQ(flow::MapView::skillRange(), marker) << "it outlives the level";
    engine::GameObject::destroy(marker);
    frame();
    const auto again = flow::MapView::skillRange();
    // `marker` still holds the old object, so the new one cannot sit at the same address and the
    // inequality proves that it was made anew.
    EXPECT_TRUE(again && again != marker) << "made again when the scene lost it";
}

} // namespace
} // namespace battle
