#include "flow/BattleFraming.h"

#include "data/ProtoCodec.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "flow/CameraPreset.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace flow {
namespace {

class BattleFramingTest : public tests::EngineFixture {
protected:
    void SetUp() override {
        auto eye = engine::GameObject::create("Main Camera");
        eye->setTag(engine::Camera::kMainCameraTag);
        camera = eye->addComponent<engine::Camera>();
        camera->setScreenSize(1280, 720);
    }
    // Where the battle camera shows the ground point (x, z), in window pixels, y down.
    engine::Vector2 onScreen(float x, float z) const {
        const engine::Vector3 p = camera->WorldToScreenPoint({x, 0, z});
        return {p.x, p.y};
    }

    std::shared_ptr<engine::Camera> camera;
};

// A point on the 1280 x 720 window between the given edges.
::testing::AssertionResult within(engine::Vector2 p, float left, float top, float right, float bottom) {
    if (p.x >= left && p.x <= right && p.y >= top && p.y <= bottom) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") is not within x " << left << ".."
                                         << right << ", y " << top << ".." << bottom;
}

TEST_F(BattleFramingTest, EveryShippedMapOpensWithItsSitesAndRoadEndsInTheField) {
    const auto bytes = engine::readFileBytes(TALLOWFEN_MAP_BLOB);
    ASSERT_TRUE(bytes);
    const auto maps = data::ProtoCodec::parse<ConfigProtobuf::MapDatas>(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    ASSERT_TRUE(maps);
    ASSERT_EQ(maps->data_size(), 3);
    using F = BattleFraming;
    for (const auto& entry : maps->data()) {
        const ConfigProtobuf::MapData& map = entry.value();
        SCOPED_TRACE("map " + std::to_string(map.id()));
        CameraPreset::battle(map).apply();
        // A site's menus open round it, inside the window and clear of the counters.
        for (const auto& site : map.towerpos()) {
            EXPECT_TRUE(within(onScreen(site.x(), site.y()), F::kMenuSide, F::kTopBar + F::kMenuUp,
                               1280 - F::kMenuSide, 720 - F::kMenuDown));
        }
        // Where monsters come in and where the castle stands, between the bars.
        for (const auto* ends : {&map.graph().roots(), &map.graph().leafs()}) {
            ASSERT_FALSE(ends->empty());
            for (const auto& end : *ends) {
                EXPECT_TRUE(within(onScreen(end.point().x(), end.point().y()), 0, F::kTopBar, 1280,
                                   720 - F::kBottomBar));
            }
        }
    }
}

TEST_F(BattleFramingTest, ASmallMapKeepsTheUsualViewAndAWideOneIsShownWhole) {
    struct Case {
        const char* name;
        float roadFrom;
        float roadTo;
        float size; // the half height of the view, world units
    };
    // The wide road with its castle reaches 66 world units across the 1280 x 720 canvas, with a
    // hundredth to spare.
    for (const Case& c :
         {Case{"a small map", -3, 5, 5.4f}, Case{"a wide one", -30, 34, 66.0f / 2 * 9 / 16 / 0.99f}}) {
        SCOPED_TRACE(c.name);
        ConfigProtobuf::MapData map;
        auto* site = map.add_towerpos();
        site->set_x(1);
        site->set_y(1);
        map.mutable_graph()->add_roots()->mutable_point()->set_x(c.roadFrom);
        map.mutable_graph()->add_leafs()->mutable_point()->set_x(c.roadTo);
        const BattleFraming::Frame frame = BattleFraming::of(map, 16.0f / 9.0f);
        EXPECT_NEAR(frame.orthographicSize, c.size, 1e-3f);
        EXPECT_NEAR(frame.ground.x, (c.roadFrom + c.roadTo) / 2, 1e-3f) << "centred on the road";
    }
}

} // namespace
} // namespace flow
