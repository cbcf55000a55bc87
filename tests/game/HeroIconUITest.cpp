#include "screens/battle/HeroIconUI.h"

#include "battle/heroes/Hero.h"
#include "data/GameGlobalData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/battle/HeroIconItem.h"
#include "tests/game/BattleLeftSideFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using data::GameGlobalData;

class HeroIconUITest : public BattleLeftSideFixture {
protected:
    // The battle with hero `id` taken into it, and its screen.
    void openWithHero(int id) {
        GameGlobalData::ToBattleHeroId = id;
        openBattle();
    }
    std::shared_ptr<HeroIconItem> portrait() const {
        const auto ui = widget<HeroIconUI>();
        return ui && ui->_item && ui->_item->alive() ? ui->_item : nullptr;
    }
    std::shared_ptr<battle::Hero> hero() const { return level->getBattleHero(); }
    // The hero taken into battle falls as its kind records it: the death's server time, then
    // dead.
    void kill() {
        GameGlobalData::addHeroDeadTime(GameGlobalData::ToBattleHeroId);
        hero()->SetDead();
    }
    // Rendered frames for a little over a tenth of a second: one portrait refresh.
    void refresh() {
        for (int i = 0; i < 4; ++i) {
            frame();
        }
    }
    static bool on(const std::shared_ptr<engine::GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(HeroIconUITest, NoHeroTakenIntoBattleLeavesThePortraitOut) {
    openWithHero(-1);
    ASSERT_TRUE(widget<HeroIconUI>());
    EXPECT_FALSE(portrait());
    EXPECT_FALSE(view->gameObject().getComponentInChildren<HeroIconItem>(true));
}

TEST_F(HeroIconUITest, ThePortraitShowsTheHeroAndATapSelectsIt) {
    GameGlobalData::upgradeStar(kHeroA);
    GameGlobalData::upgradeStar(kHeroA);
    openWithHero(kHeroA);
    const auto item = portrait();
    ASSERT_TRUE(item);
    ASSERT_TRUE(hero());
    EXPECT_EQ(item->heroNameText->text, "队长");
    ASSERT_EQ(item->starList.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(on(item->starList[i]), i < 2) << "star " << i;
    }
    EXPECT_EQ(item->Icon->sprite, item->heroIcons[0]);
    EXPECT_FALSE(on(item->reliveOverlay));
    EXPECT_FALSE(on(item->selectImage));

    hero()->maxHp = 400;
    hero()->setHp(100);
    refresh();
    EXPECT_FLOAT_EQ(item->heroHp->fillAmount(), 0.25f);

    engine::PointerEventData tap;
    item->OnPointerClick(tap);
    EXPECT_EQ(GameGlobalData::SelectHeroId(), kHeroA);
    EXPECT_TRUE(on(item->selectImage));
    GameGlobalData::SelectHeroId(-1);
    EXPECT_FALSE(on(item->selectImage));
}

// A dead hero's portrait counts down on the server clock and brings the hero back at zero, as a
// fresh portrait of a hero with full health.
TEST_F(HeroIconUITest, TheCountdownRunsOnTheServerClockAndRevivesTheHero) {
    openWithHero(kHeroA);
    const auto first = hero();
    kill();
    frame();
    const auto item = portrait();
    ASSERT_TRUE(item);
    refresh();
    EXPECT_TRUE(on(item->reliveOverlay));
    EXPECT_EQ(item->reliveCDText->text, "20s");
    EXPECT_FLOAT_EQ(item->heroHp->fillAmount(), 0.0f);
    for (int left = 19; left >= 1; --left) {
        later(1);
        refresh();
        EXPECT_EQ(item->reliveCDText->text, std::to_string(left) + "s");
        EXPECT_FALSE(hero() && hero()->alive() && !hero()->isDead) << left << "s left";
    }
    later(1);
    refresh();
    ASSERT_TRUE(hero());
    EXPECT_NE(hero(), first);
    EXPECT_FALSE(hero()->isDead);
    frame();
    const auto reborn = portrait();
    ASSERT_TRUE(reborn);
    EXPECT_NE(reborn, item);
    EXPECT_FALSE(on(reborn->reliveOverlay));
    EXPECT_FLOAT_EQ(reborn->heroHp->fillAmount(), 1.0f);
}

TEST_F(HeroIconUITest, ARefreshThatFindsTheCountPastZeroRevivesAtOnce) {
    openWithHero(kHeroA);
    kill();
    frame();
    later(kReliveCD + 7);
    refresh();
    ASSERT_TRUE(hero());
    EXPECT_FALSE(hero()->isDead);
}

// A hero the level cannot make (here: its template is missing) is asked for once per portrait,
// not at every refresh.
TEST_F(HeroIconUITest, ARevivalTheLevelCannotMakeIsAskedForOnce) {
    configs.mutable_heroconfigs(0)->mutable_value()->set_prefabpath(
        "assets/gamelogic/res/prefab/hero/none.prefab");
    openWithHero(kHeroA);
    ASSERT_FALSE(hero());
    GameGlobalData::addHeroDeadTime(kHeroA);
    later(kReliveCD);
    tests::LogCapture log;
    for (int i = 0; i < 5; ++i) {
        refresh();
    }
    EXPECT_FALSE(hero());
    EXPECT_EQ(log.count("none.prefab"), 1u);
}

// The picture list is indexed by id - 1; a row beyond it keeps the picture the portrait has.
TEST_F(HeroIconUITest, AHeroWithoutAPictureKeepsThePortraitsOwn) {
    auto* row = configs.add_heroconfigs();
    row->set_key(7);
    row->mutable_value()->set_id(7);
    row->mutable_value()->set_prefabpath(kHeroPath);
    tests::LogCapture log;
    openWithHero(kHeroB);
    const auto item = portrait();
    ASSERT_TRUE(item);
    ASSERT_EQ(item->heroIcons.size(), 6u);
    EXPECT_EQ(item->Icon->sprite, item->heroIcons[1]);
    item->SetHeroId(7);
    EXPECT_EQ(item->Icon->sprite, item->heroIcons[1]);
    EXPECT_TRUE(log.contains("no picture for hero 7 among 6"));
}

} // namespace
} // namespace screens
