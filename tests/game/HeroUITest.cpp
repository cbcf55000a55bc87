/*
 * Drives the heroes screen through its own buttons and toggles and checks labels, lock, toasts,
 * events and the saved game. A test first shapes the hero configs, then calls startGame, then sets
 * stars and diamonds, and only then opens the screen, since the cells fill from that state.
 * Purchases and choices go from a cell into GameGlobalData and GameControl and are announced by
 * events, which listen records for the checks.
 */
#include "screens/HeroUI.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/GameControl.h"
#include "library/events/EventCenter.h"
#include "library/screens/UIManager.h"
#include "screens/HeroItem.h"
#include "screens/PromptUI.h"
#include "screens/TooltipItem.h"
#include "tests/game/GameFixture.h"
#include "tests/game/ShownToasts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace screens {
namespace {

using data::GameGlobalData;

// The heroes screen from its real template over heroes 1 and 2 (5 and 3 stars at most), with
// the star prices given per hero.
class HeroUITest : public flow::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        bundles.add("heroes", tests::screenTemplates({"heroui"}));
        bundles.install();
        addLabel("heroTooltip1", "已满星", "Max stars");
        addLabel("heroTooltip2", "钻石不足", "Not enough diamonds");
        addLabel("heroName1", "队长", "Captain");
        setPrices(kHeroA, {20, 40, 60, 80, 100});
        setPrices(kHeroB, {30, 50, 70});
    }

    // Replaces the whole price list of a hero's row: {20, 40} after the five prices from SetUp
    // leaves two. An id without a row changes nothing. The callers run it before startGame.
    void setPrices(int id, const std::vector<int>& prices) {
        for (auto& entry : *configs.mutable_heroconfigs()) {
            if (entry.key() == id) {
                entry.mutable_value()->clear_upgradestarneednum();
                for (const int price : prices) {
                    entry.mutable_value()->add_upgradestarneednum(price);
                }
                entry.mutable_value()->set_relivecd(30);
            }
        }
    }
    // Raises the stars straight in the store, one at a time, without paying diamonds.
    static void giveStars(int id, int stars) {
        for (int i = 0; i < stars; ++i) {
            GameGlobalData::upgradeStar(id);
        }
    }

    // Opens the screen and lets it fill.
    std::shared_ptr<HeroUI> open() {
        // The step between opening and looking up lets the cells fill. The result is null if the
        // screen did not open, so callers assert on it.
        library::UIManager::openUI("heroui");
        step();
        const auto screen = library::UIManager::getUI("heroui");
        return screen ? screen->getComponent<HeroUI>() : nullptr;
    }
    // Returns null when no cell shows the hero.
    std::shared_ptr<HeroItem> cell(const HeroUI& view, int id) {
        for (const auto& item : view.items) {
            if (item->heroId() == id) {
                return item;
            }
        }
        return nullptr;
    }
    // Counts the dispatches of `eventName` from now on, and the int payloads.
    void listen(const std::string& eventName) {
        // The handler is keyed by this fixture and the event name, so TearDown can remove it with
        // an equal key and an empty function.
        library::EventCenter::addListener(
            eventName, library::EventHandler::keyed(this, eventName,
                                                    [this, eventName](const std::string&, std::any& payload) {
                                                        ++raised[eventName];
                                                        // The pointer form of any_cast gives null for
                                                        // another type instead of throwing, so such a
                                                        // dispatch counts in raised but adds no payload.
                                                        if (const int* id = std::any_cast<int>(&payload)) {
                                                            payloads[eventName].push_back(*id);
                                                        }
                                                    }));
        listened.push_back(eventName);
    }
    // The handlers hold a pointer to this fixture and would dangle if they outlived it.
    void TearDown() override {
        for (const auto& name : listened) {
            library::EventCenter::removeListener(name, library::EventHandler::keyed(this, name, {}));
        }
        GameFixture::TearDown();
    }

    std::map<std::string, int> raised;
    std::map<std::string, std::vector<int>> payloads;
    std::vector<std::string> listened;
};

// One purchase attempt on hero 1: the state before the click, and the state and label texts
// expected after it. The need texts read diamonds/price, or Max when there is nothing left to buy.
struct Purchase {
    const char* what;
    int stars;
    int diamonds;
    std::vector<int> prices;
    const char* toast; // "" for a sale
    int starsAfter;
    int diamondsAfter;
    const char* needBefore;
    const char* needAfter;
};

class HeroUIPurchaseTest : public HeroUITest, public testing::WithParamInterface<Purchase> {};

TEST_P(HeroUIPurchaseTest, AStarIsSoldOnlyForMoreDiamondsThanItsPriceAndNonePastTheLast) {
    const Purchase& c = GetParam();
    setPrices(kHeroA, c.prices);
    startGame();
    giveStars(kHeroA, c.stars);
    // Set before the screen opens, because the cell's first label already shows the diamonds
    // owned.
    flow::GameControl::diamond = c.diamonds;
    listen(data::GameLogicEventConst::heroUpgradeStar);
    const auto view = open();
    ASSERT_TRUE(view);
    const auto item = cell(*view, kHeroA);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->upgradeNeedNumText->text, c.needBefore);
    EXPECT_EQ(item->unlock->activeSelf(), c.stars == 0);
    item->upgradeBtn->onClick.invoke();
    EXPECT_EQ(GameGlobalData::getHeroStar(kHeroA), c.starsAfter);
    EXPECT_EQ(flow::GameControl::diamond, c.diamondsAfter);
    EXPECT_EQ(item->upgradeNeedNumText->text, c.needAfter);
    if (std::string(c.toast).empty()) {
        EXPECT_TRUE(tests::shownToasts().empty());
        // The whole list is compared, so a second event from one click would fail too.
        EXPECT_EQ(payloads[data::GameLogicEventConst::heroUpgradeStar], std::vector<int>{kHeroA});
        EXPECT_EQ(item->starText->text, std::to_string(c.starsAfter) + "/5");
        EXPECT_FALSE(item->unlock->activeSelf());
    } else {
        EXPECT_EQ(tests::shownToasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(raised[data::GameLogicEventConst::heroUpgradeStar], 0);
    }
}

// The price must be exceeded, not just met: 21 diamonds buy the star for 20 and leave 1, shown
// against the next price as 1/40, while exactly 20 are refused. The last row has two stars and two
// prices; with no third price the hero counts as full, although its maximum is five stars.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroUIPurchaseTest,
    testing::Values(
        Purchase{"first star", 0, 21, {20, 40, 60, 80, 100}, "", 1, 1, "21/20", "1/40"},
        Purchase{
            "diamonds equal to the price", 0, 20, {20, 40, 60, 80, 100}, "钻石不足", 0, 20, "20/20", "20/20"},
        Purchase{"a middle star", 2, 100, {20, 40, 60, 80, 100}, "", 3, 40, "100/60", "40/80"},
        Purchase{"the last star", 4, 101, {20, 40, 60, 80, 100}, "", 5, 1, "101/100", "Max"},
        Purchase{"at the maximum", 5, 500, {20, 40, 60, 80, 100}, "已满星", 5, 500, "Max", "Max"},
        Purchase{"past a short price list", 2, 500, {20, 40}, "已满星", 2, 500, "Max", "Max"}),
    [](const testing::TestParamInfo<Purchase>& info) { return "case" + std::to_string(info.index); });

TEST_F(HeroUITest, TheToggleChoosesAHeroWithAStarAndALockedOneLeavesTheChoice) {
    startGame();
    giveStars(kHeroA, 1);
    const auto view = open();
    ASSERT_TRUE(view);
    const auto a = cell(*view, kHeroA);
    const auto b = cell(*view, kHeroB);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->t->isOn()) << "no hero chosen yet";
    EXPECT_FALSE(b->t->isOn());
    EXPECT_EQ(view->titleText->text, "按钮1");
    listen(data::GameLogicEventConst::heroInBattleChange);

    // Switching the toggle on runs the cell's handler at once, and that handler turns it back off
    // for a hero without a star.
    b->t->setIsOn(true);
    EXPECT_FALSE(b->t->isOn()) << "hero 2 has no star: its toggle goes back off";
    EXPECT_EQ(GameGlobalData::ToBattleHeroId, -1);

    a->t->setIsOn(true);
    EXPECT_EQ(GameGlobalData::ToBattleHeroId, kHeroA);
    EXPECT_EQ(raised[data::GameLogicEventConst::heroInBattleChange], 1);

    // The same refusal with a hero already chosen: hero 1's mark must survive the attempt, and no
    // second change event may be raised.
    b->t->setIsOn(true);
    EXPECT_EQ(GameGlobalData::ToBattleHeroId, kHeroA) << "hero 2 has no star";
    EXPECT_FALSE(b->t->isOn());
    EXPECT_TRUE(a->t->isOn()) << "the chosen hero stays marked";
    EXPECT_EQ(view->_heroId, kHeroA);
    EXPECT_EQ(raised[data::GameLogicEventConst::heroInBattleChange], 1);

    // Bought, the second hero can be chosen; the purchase alone chooses nothing.
    flow::GameControl::diamond = 31;
    // Hero 2's first star costs 30, so 31 diamonds are just enough and 1 is left, the amount the
    // save is checked for below.
    b->upgradeBtn->onClick.invoke();
    EXPECT_EQ(GameGlobalData::ToBattleHeroId, kHeroA);
    b->t->setIsOn(true);
    EXPECT_EQ(GameGlobalData::ToBattleHeroId, kHeroB);
    EXPECT_FALSE(a->t->isOn());

    // The save holds the diamonds paid, the star and the choice.
    flow::GameControl::saveGameProgressNow();
    const auto& saved = *data::DataManager::saveRecord()->gamePro;
    EXPECT_EQ(saved.diamond(), 1);
    EXPECT_EQ(saved.tobattleheroid(), kHeroB);
    // Starts at -1 so that a hero absent from the save fails the check with a value no star count
    // has.
    int savedStars = -1;
    for (const auto& hero : saved.heros()) {
        if (hero.id() == kHeroB) {
            savedStars = hero.star();
        }
    }
    EXPECT_EQ(savedStars, 1);
}

TEST_F(HeroUITest, ReopeningMarksTheBattleHeroAndTheCloseButtonCloses) {
    startGame();
    giveStars(kHeroB, 1);
    // The choice is made before the screen exists, so the mark must come from the stored state and
    // not from a toggle event.
    GameGlobalData::setHeroInBattle(kHeroB);
    const auto view = open();
    ASSERT_TRUE(view);
    EXPECT_FALSE(cell(*view, kHeroA)->t->isOn());
    EXPECT_TRUE(cell(*view, kHeroB)->t->isOn());
    EXPECT_EQ(view->_heroId, kHeroB);
    EXPECT_EQ(cell(*view, kHeroB)->starText->text, "1/3");
    EXPECT_EQ(cell(*view, kHeroA)->heroNameText->text, "队长");
    view->CloseBtn->onClick.invoke();
    step();
    EXPECT_FALSE(library::UIManager::getUI("heroui"));
}

TEST_F(HeroUITest, HeroesBeyondTheCellsAreLeftOutInIdOrder) {
    // Eight rows, given from the highest id: six cells take 1 to 6.
    auto& rows = *configs.mutable_heroconfigs();
    // Replaces the rows before startGame. Their descending order shows that the screen sorts by id
    // and does not take them as listed.
    rows.Clear();
    for (int id = 8; id >= 1; --id) {
        auto* hero = rows.Add();
        hero->set_key(id);
        hero->mutable_value()->set_id(id);
        hero->mutable_value()->set_maxstar(5);
    }
    startGame();
    const auto view = open();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->items.size(), 6u);
    // Cell 0 holds hero 1 and cell 5 hero 6, so heroes 7 and 8 get no cell.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(view->items[static_cast<std::size_t>(i)]->heroId(), i + 1);
    }
}

TEST_F(HeroUITest, AStarEventShowsTheLockOnlyForAnIntOfTheCellsHero) {
    startGame();
    const auto view = open();
    ASSERT_TRUE(view);
    const auto a = cell(*view, kHeroA);
    ASSERT_TRUE(a->unlock->activeSelf());
    // The star is already in the store, yet the lock stays until a matching event arrives, so the
    // checks below depend on the payload alone.
    giveStars(kHeroA, 1);
    // A string, a long, an empty any and another hero's int. The long has the right value but the
    // wrong type, and any_cast to int matches the exact type only.
    for (std::any payload : {std::any(std::string("1")), std::any(1L), std::any(), std::any(kHeroB)}) {
        library::EventCenter::dispatchEvent(data::GameLogicEventConst::heroUpgradeStar, payload);
        EXPECT_TRUE(a->unlock->activeSelf());
    }
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::heroUpgradeStar, kHeroA);
    EXPECT_FALSE(a->unlock->activeSelf());
}

} // namespace
} // namespace screens
