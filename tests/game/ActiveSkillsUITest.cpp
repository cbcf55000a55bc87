#include "screens/battle/ActiveSkillsUI.h"

#include "battle/skills/ActiveSkill.h"
#include "battle/skills/ActiveSkillRegistration.h"
#include "data/GameConst.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "flow/level/MapView.h"
#include "library/screens/UIManager.h"
#include "screens/battle/ActiveSkillItem.h"
#include "tests/game/BattleScreenFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace screens {
namespace {

constexpr int kMeteor = 10000;
// At level 1 a cool-down of (1 - 0.1) x 300 = 270 steps: 9 whole seconds.
constexpr int kInterval = 300;
// A radius; the range marker is scaled to twice this.
constexpr float kArea = 1.5f;

class ActiveSkillsUITest : public BattleScreenFixture {
protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        for (const int id : {10000, 10001, 10002}) {
            auto& row = addSkill(id, kInterval, 0.0f, 5, 5);
            row.set_attackarea(kArea);
        }
        addLabel("mainUI_label1", "技能冷却中");
        bundles.add("marker",
                    {{flow::MapView::kSkillRangePath,
                      tests::fileBytes(TALLOWFEN_CONTENT_ASSETS "/map/prefab/map/skillrange.prefab")}});
        bundles.install();
        battle::registerActiveSkills();
        auto& starters = data::GameConst::ActiveSkillEffectPaths();
        if (starters.contains(kMeteor)) {
            // The table of effect starters is shared beyond this test, so the shipped entry is
            // kept here for TearDown to put back.
            shippedStarter = starters.at(kMeteor);
        }
        // The meteor's flight stands still until the test lets it land.
        starters.add(kMeteor, [this](engine::Vector3 point, std::function<void()> landed) {
            casts.push_back(point);
            // Kept instead of called: the impact, and with it the cool-down, waits until a test
            // calls land.
            land = std::move(landed);
        });
    }
    void TearDown() override {
        // Empty when there was no shipped entry, and then there is nothing to put back.
        if (shippedStarter) {
            data::GameConst::ActiveSkillEffectPaths().add(kMeteor, shippedStarter);
        }
        BattleScreenFixture::TearDown();
    }

    // The battle screen made afresh over the battle, with `forbidden` skills.
    void openWithForbidden(std::vector<int> forbidden) {
        // The battle is started on the first call; later calls in the same test reuse it and make
        // just the screen again.
        if (!level) {
            startBattle();
        }
        // The limits are set before the screen opens, and the tower limits are passed through
        // unchanged.
        level->map().limit(3, level->map().limitTowerIDs(), std::move(forbidden));
        // Closed first, so that opening builds a new screen from the new limits.
        library::UIManager::closeUI("battlemainui");
        view = flow::GameControl::openScreen("battlemainui")->getComponent<BattleMainUI>();
        frame();
        bar = view->gameObject().getComponentInChildren<ActiveSkillsUI>();
        ASSERT_TRUE(bar);
    }
    std::shared_ptr<ActiveSkillItem> button(int id) const {
        // Buttons are found by object name, "skill" followed by the id, such as skill10000.
        engine::Transform* t = bar->transform().find("skill" + std::to_string(id));
        return t != nullptr ? t->gameObject().getComponent<ActiveSkillItem>() : nullptr;
    }
    // Turns a ground point into the screen position a finger would have there, so a test can name
    // its targets in world units.
    static engine::PointerEventData pointerOver(engine::Vector3 ground) {
        engine::PointerEventData e;
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(ground);
        e.position = {s.x, s.y};
        return e;
    }
    static std::shared_ptr<engine::GameObject> marker() { return flow::MapView::skillRange(); }
    // The cover's seconds, or "hidden".
    static std::string cover(const ActiveSkillItem& item) {
        return item.coolImage->gameObject().activeSelf() ? item.timeText->text : "hidden";
    }

    data::GameConst::EffectStarter shippedStarter;
    std::vector<engine::Vector3> casts;
    std::function<void()> land;
    std::shared_ptr<ActiveSkillsUI> bar;
};

TEST_F(ActiveSkillsUITest, EverySkillHasAButtonAndAForbiddenOneIsHidden) {
    struct Case {
        std::vector<int> forbidden;
        std::vector<bool> shown;
    };
    // The zeros in the last case match no skill, so they must hide nothing.
    for (const Case& c : {Case{{}, {true, true, true}}, Case{{10001}, {true, false, true}},
                          Case{{0, 0, 10002}, {true, true, false}}}) {
        openWithForbidden(c.forbidden);
        for (int i = 0; i < 3; ++i) {
            const auto item = button(10000 + i);
            ASSERT_TRUE(item) << i;
            // A forbidden skill still has its button, merely inactive, which is why the item is
            // required in all cases.
            EXPECT_EQ(item->gameObject().activeSelf(), c.shown[static_cast<std::size_t>(i)]) << 10000 + i;
            EXPECT_EQ(item->skill(), level->battle().activeSkills().get(10000 + i)) << "the battle's own";
            EXPECT_NE(item->icon->sprite, nullptr);
        }
    }
}

TEST_F(ActiveSkillsUITest, ADragCastsAtTheGroundPointUnderTheFingerAndTheCoverCountsDown) {
    openWithForbidden({});
    const auto meteor = button(kMeteor);
    ASSERT_TRUE(meteor);
    const engine::Vector3 first{1, 0, 2};
    const engine::Vector3 end{-2, 0, 1};

    auto e = pointerOver(first);
    meteor->OnBeginDrag(e);
    ASSERT_TRUE(marker());
    EXPECT_FALSE(marker()->activeSelf()) << "hidden until the finger moves";
    // The area is a radius of 1.5, so the marker is 3 wide and 3 deep, with its height left at 1.
    EXPECT_EQ(marker()->transform().localScale(), engine::Vector3(2 * kArea, 1, 2 * kArea));
    meteor->OnDrag(e);
    EXPECT_TRUE(marker()->activeSelf());
    EXPECT_NEAR(marker()->transform().position().x, first.x, 1e-3);
    EXPECT_NEAR(marker()->transform().position().z, first.z, 1e-3);

    e = pointerOver(end);
    // The release is over a different point from the drag before it, and the cast must use the
    // release.
    meteor->OnEndDrag(e);
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_NEAR(casts[0].x, end.x, 1e-3);
    EXPECT_NEAR(casts[0].z, end.z, 1e-3);
    EXPECT_FALSE(marker()->activeSelf());
    // The skill being aimed is held by a weak pointer, which must be empty once the drag is over.
    EXPECT_TRUE(flow::GameControl::activeSkill.expired());
    frame();
    EXPECT_EQ(cover(*meteor), "hidden") << "cooling starts at the impact";

    // The held callback is the impact; the cool-down begins here.
    land();
    frame();
    // At level 1 there are 270 steps to wait, and 270 / 30 = 9.
    EXPECT_EQ(cover(*meteor), "9s");
    EXPECT_EQ(meteor->coolImage->fillAmount(), 1.0f);
    struct Reading {
        int steps;
        std::string shown;
    };
    int stepped = 0;
    // Steps count from the impact. After 1 step 269 are left, which cuts to 8 seconds; after 240
    // exactly 30 are left, still 1 second; after 241 it is 0s. The cover stays on at 0s until step
    // 270 ends the cooling.
    for (const Reading& r : {Reading{1, "8s"}, Reading{240, "1s"}, Reading{241, "0s"}, Reading{269, "0s"},
                             Reading{270, "hidden"}}) {
        // The readings are totals, so just the difference from the previous one is stepped.
        logicStep(r.steps - stepped);
        stepped = r.steps;
        frame();
        EXPECT_EQ(cover(*meteor), r.shown) << r.steps;
    }
}

TEST_F(ActiveSkillsUITest, ADragOnACoolingSkillShowsTheToastAndAimsNothing) {
    openWithForbidden({});
    const auto meteor = button(kMeteor);
    ASSERT_TRUE(meteor);
    // Released directly, without a flight, so the skill is cooling before the drag begins.
    meteor->skill()->ReleaseSkill();
    auto e = pointerOver({1, 0, 1});
    meteor->OnBeginDrag(e);
    // The rest of the gesture is still delivered after the refused start, and it must neither aim
    // nor cast.
    meteor->OnDrag(e);
    meteor->OnEndDrag(e);
    EXPECT_TRUE(casts.empty());
    EXPECT_TRUE(flow::GameControl::activeSkill.expired());
    // The marker may not have been made at all, which is as good as hidden.
    EXPECT_FALSE(marker() && marker()->activeSelf());
    std::vector<std::string> seen;
    // The toast need not be up at once, so up to 30 frames are allowed for it to appear.
    for (int i = 0; i < 30 && seen.empty(); ++i) {
        seen = toasts();
        frame();
    }
    EXPECT_EQ(seen, std::vector<std::string>{"技能冷却中"});
}

} // namespace
} // namespace screens
