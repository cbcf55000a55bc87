#include "data/BuffType.h"
#include "data/GameGlobalData.h"
#include "data/ProtoCodec.h"
#include "engine/io/AtomicFile.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "flow/BattleFraming.h"
#include "flow/CameraPreset.h"
#include "screens/battle/HeroIconItem.h"
#include "screens/battle/HeroIconUI.h"
#include "screens/battle/LeftBtnUI.h"
#include "screens/battle/YinYangWuXingUI.h"
#include "tests/game/BattleLeftSideFixture.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace screens {
namespace {

using data::GameGlobalData;

class BattleLeftSideTest : public BattleLeftSideFixture {
protected:
    // Window pixels of `c`'s object and all below it (hidden ones too), y down.
    static engine::Rect bounds(const engine::Component& c) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& rect : c.gameObject().getComponentsInChildren<engine::RectTransform>(true)) {
            for (const engine::Vector2 corner : rect->getWorldCorners()) {
                x0 = std::min(x0, corner.x);
                y0 = std::min(y0, corner.y);
                x1 = std::max(x1, corner.x);
                y1 = std::max(y1, corner.y);
            }
        }
        return engine::Rect::MinMaxRect(x0, y0, x1, y1);
    }
};

// The portrait, the side buttons and the element indicator stand in the bottom bar right of the
// unit panel (the roads of the shipped maps enter at the left edge, from the top bar down to the
// bottom bar, so no column there stays clear): on every shipped map as its battle opens, no tower
// site and no road's entry or exit lies under them.
TEST_F(BattleLeftSideTest, TheLeftSideStandsClearOfEverySiteAndRoadEnd) {
    GameGlobalData::ToBattleHeroId = kHeroA;
    openBattle();
    const auto portrait = widget<HeroIconUI>();
    const auto buttons = widget<LeftBtnUI>();
    const auto gauge = widget<YinYangWuXingUI>();
    ASSERT_TRUE(portrait && portrait->_item && buttons && gauge);
    const std::vector<engine::Rect> widgets{bounds(*portrait->_item), bounds(*buttons), bounds(*gauge)};
    for (const engine::Rect& r : widgets) {
        EXPECT_GE(r.xMin(), 0);
        EXPECT_LE(r.xMax(), 1280);
    }
    for (const engine::Rect& r : widgets) {
        EXPECT_GE(r.yMin(), 720 - flow::BattleFraming::kBottomBar);
        EXPECT_LE(r.yMax(), 720);
        EXPECT_FALSE(r.Overlaps(bounds(*view->sei))) << "clear of the unit panel in its usual corner";
    }

    const auto bytes = engine::readFileBytes(TALLOWFEN_MAP_BLOB);
    ASSERT_TRUE(bytes);
    const auto shipped = data::ProtoCodec::parse<ConfigProtobuf::MapDatas>(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    ASSERT_TRUE(shipped);
    const engine::Vector2 site{48, 40};
    const engine::Vector2 button{132, 132};
    const engine::Vector2 castle{100, 180};
    for (const auto& entry : shipped->data()) {
        const ConfigProtobuf::MapData& map = entry.value();
        SCOPED_TRACE("map " + std::to_string(map.id()));
        flow::CameraPreset::battle(map).apply();
        const auto clear = [&](const ConfigProtobuf::Point& p, engine::Vector2 size) {
            const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint({p.x(), 0, p.y()});
            const engine::Rect around({at.x - size.x / 2, at.y - size.y / 2}, size);
            for (const engine::Rect& r : widgets) {
                EXPECT_FALSE(r.Overlaps(around)) << "(" << p.x() << ", " << p.y() << ")";
            }
        };
        for (const auto& p : map.towerpos()) {
            clear(p, site);
        }
        for (const auto& root : map.graph().roots()) {
            clear(root.point(), button);
        }
        for (const auto& exit : map.graph().leafs()) {
            clear(exit.point(), castle);
        }
    }
}

// Pictures of the battle screen with its left side, under build/tests/game/left-side: the hero
// fighting with both boosts running, then dead with its countdown.
TEST_F(BattleLeftSideTest, ScreenshotsOfTheLeftSide) {
    const auto display = tests::openTestDisplay(1280, 720);
    ASSERT_NE(display, nullptr);
    const std::filesystem::path folder =
        std::filesystem::path(TALLOWFEN_GALLERY_DIR).parent_path() / "left-side";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    ASSERT_FALSE(error) << folder;
    engine::MainLoop drawing{scene, display.get()};
    const auto shot = [&](const std::string& name) {
        drawing.frame(kFrame);
        EXPECT_TRUE(display->saveScreenshot(folder / name)) << name;
    };

    GameGlobalData::upgradeStar(kHeroA);
    GameGlobalData::upgradeStar(kHeroA);
    GameGlobalData::upgradeStar(kHeroA);
    GameGlobalData::ToBattleHeroId = kHeroA;
    openBattle();
    builtTower(kWater, {-2, 0, 1});
    builtTower(kEarth, {2, 0, -1});
    const auto hero = level->getBattleHero();
    ASSERT_TRUE(hero);
    hero->maxHp = 400;
    hero->setHp(260);
    GameGlobalData::SetStatusTime(data::BuffType::DoubleGoldDuration, kNow + 245);
    GameGlobalData::SetStatusTime(data::BuffType::DoubleDamageDuration, kNow + 61);
    GameGlobalData::SelectHeroId(kHeroA);
    // Past the element indicator's greeting.
    for (int i = 0; i < 150; ++i) {
        frame();
    }
    shot("fighting.png");

    GameGlobalData::addHeroDeadTime(kHeroA);
    hero->SetDead();
    later(7);
    for (int i = 0; i < 12; ++i) {
        frame();
    }
    shot("revival.png");
}

} // namespace
} // namespace screens
