/*
 * Drives the shop screen and the advert offer it opens, from table rows through to diamonds,
 * bought counts, labels, toasts and pauses. A test puts its rows into the fixture's tables, starts
 * the game so that they are read, sets diamonds or times, and opens the shop. It then finds a cell
 * by id, taps its button and compares the controller's static state with what the screen shows.
 * That order matters, since a start begins from a fresh controller. Tests that loop over cases
 * close their screens after each round, so the next one opens new ones.
 */
#include "screens/ShopUI.h"

#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "data/StoreTables.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "flow/platform/AdvertPanel.h"
#include "flow/platform/RewardedAdsControl.h"
#include "library/framework/Loom.h"
#include "library/screens/UIManager.h"
#include "library/widgets/UIPage.h"
#include "screens/AdsUI.h"
#include "screens/ShopPageItem.h"
#include "tests/game/GameFixture.h"
#include "tests/game/ShownToasts.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace screens {
namespace {

using data::GameGlobalData;
using flow::GameControl;
using flow::PauseReason;

// The part of a pay pack that differs between tests; setRows derives the name label from the id
// and gives each pack 10 diamonds.
struct PayRow {
    int id;
    int sortId;
    const char* product;
};
struct ItemRow {
    int id;
    int sortId;
    int price = 20;
    // Zero sets no limit: the case with 40 already bought still sells the next one.
    int limit = 0;
    // 2 sells the item for diamonds. With 1, a tap leaves both the diamonds and the bought count
    // as they were.
    int costGoldOrDiamond = 2;
};

// The shop and the advert offer from their real templates over rows each test gives; the advert
// stand-in plays for a tenth of a second.
class ShopUITest : public flow::GameFixture {
protected:
    static constexpr int kFreePack = 4;

    void SetUp() override {
        GameFixture::SetUp();
        library::Loom::reset();
        library::UIManager::LangKeyHolder = std::make_shared<data::DataLangKeyHolder>();
        // The short advert lets a few steps play it to its end.
        writeDefaultConfig("gameProVersion=1\nadvertSeconds=0.1\n");
        bundles.add("shop", tests::screenTemplates({"shopui", "adsui"}));
        bundles.install();
        addLabel("shopUI_BuyBtnText", "购买", "Buy");
        addLabel("freeBtnText", "免费", "Free");
        addLabel("noDiamond", "钻石不足", "Not enough diamonds");
        addLabel("buyItemLimit", "已达上限", "Limit reached");
        // The number in the key has to match kFreePack, because setRows builds the name key from
        // the pack's id.
        addLabel("payName_4", "免费钻石", "Free diamonds");
        addLabel("adsui_lable6", "观看广告获得{0}钻石", "Watch for {0} diamonds");
        // The rows for tests that give none of their own: the free pack sorts before pack 1, and
        // there is a single item.
        setRows({{1, 1, "tallowfen_10"}, {kFreePack, 0, "Video_Rewards_10"}}, {{1001, 1}});
    }
    void TearDown() override {
        library::Loom::reset();
        GameFixture::TearDown();
    }

    // Replaces both tables completely. This changes just the fixture's copy, so tests call start()
    // or restart() afterwards.
    void setRows(const std::vector<PayRow>& packs, const std::vector<ItemRow>& items) {
        configs.clear_payinfoconfigs();
        for (const PayRow& r : packs) {
            auto* entry = configs.add_payinfoconfigs();
            entry->set_key(r.id);
            entry->mutable_value()->set_id(r.id);
            entry->mutable_value()->set_sortid(r.sortId);
            entry->mutable_value()->set_producid(r.product);
            entry->mutable_value()->set_namekey("payName_" + std::to_string(r.id));
            entry->mutable_value()->set_diamond(10);
        }
        configs.clear_shopinfoconfigs();
        for (const ItemRow& r : items) {
            auto* entry = configs.add_shopinfoconfigs();
            entry->set_key(r.id);
            auto& row = *entry->mutable_value();
            row.set_id(r.id);
            // Item id and row id are the same number here, so tests can look up a cell and its
            // bought count with one value.
            row.set_itemid(r.id);
            row.set_sortid(r.sortId);
            row.set_price(r.price);
            row.set_buylimit(r.limit);
            row.set_costgoldordiamond(r.costGoldOrDiamond);
        }
    }

    // A fresh controller over the rows as they stand, in English.
    void restart() {
        // The reset comes before the start, so a round inherits nothing from the one before. The
        // item test depends on this: its cases share the id 1001 and expect the bought count to
        // begin at zero each time.
        GameControl::reset();
        restartWith(configs);
        startGame();
        // Switched after the start, since the labels the tests compare are the English ones.
        library::UIManager::changeLangauge("en");
    }
    std::shared_ptr<ShopUI> open() {
        GameControl::openScreen("shopui");
        // Lets the screen start before its cells are looked up.
        step();
        const auto screen = library::UIManager::getUI("shopui");
        return screen ? screen->getComponent<ShopUI>() : nullptr;
    }
    // The shown cell of pay pack or shop row `id`.
    static std::shared_ptr<ShopPageItem> cell(const ShopUI& view, int id, bool pack) {
        // Slots that are hidden or of another kind are passed over, so an unused slot is not
        // returned even if its data matches.
        for (const auto& slot : view.page->itemList) {
            const auto item = std::dynamic_pointer_cast<ShopPageItem>(slot);
            if (!item || !item->gameObject().activeSelf()) {
                continue;
            }
            const auto& d = item->_data;
            // The flag picks which half of the data to compare, because a pack and an item could
            // carry the same id. A slot whose data lacks that half does not match.
            if (pack ? d.payInfo && d.payInfo->id() == id : d.shopInfo && d.shopInfo->id() == id) {
                return item;
            }
        }
        return nullptr;
    }
    static std::shared_ptr<AdsUI> offer() {
        const auto screen = library::UIManager::getUI("adsui");
        // A screen that is still listed but no longer alive counts as closed.
        return screen && screen->alive() ? screen->getComponent<AdsUI>() : nullptr;
    }
    // The panel is searched for from the scene's root objects and not through UIManager. Null
    // means that no advert is playing.
    std::shared_ptr<flow::AdvertPanel> panel() const {
        for (const auto& root : scene.rootObjects()) {
            if (auto found = root->alive() ? root->getComponentInChildren<flow::AdvertPanel>() : nullptr) {
                return found;
            }
        }
        return nullptr;
    }
    // An entry without pay data is taken to be a shop row, so each one must hold one of the two.
    // The ids keep the order of the list.
    static std::vector<int> ids(const std::vector<ShopData>& goods) {
        std::vector<int> list;
        for (const ShopData& d : goods) {
            list.push_back(d.payInfo ? d.payInfo->id() : d.shopInfo->id());
        }
        return list;
    }
};

TEST_F(ShopUITest, GoodsArePacksThenItemsEachBySortIdKeepingTableOrderOnEqualKeys) {
    // Enough rows of few keys that an unstable sort would reorder equal ones.
    std::vector<ItemRow> items;
    for (int i = 0; i < 60; ++i) {
        // The key works out as i % 3, since 7 leaves 1 when divided by 3: rows 2000, 2003 and 2006
        // share key 0, and each key gets 20 rows spread over the table.
        items.push_back({2000 + i, (i * 7) % 3});
    }
    setRows({{1, 2, "a"}, {2, 1, "b"}, {3, 2, "c"}, {kFreePack, 1, "Video_Rewards_10"}}, items);
    start();
    const auto pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    ASSERT_TRUE(pb);
    // The expected order is built without sorting: one walk through the table per key gives 2000,
    // 2003 up to 2057, then 2001, 2004 and so on.
    std::vector<int> expectedItems;
    for (int key = 0; key < 3; ++key) {
        for (int i = 0; i < 60; ++i) {
            if ((i * 7) % 3 == key) {
                expectedItems.push_back(2000 + i);
            }
        }
    }
    struct Case {
        const char* name;
        bool iap;
        std::vector<int> packs;
    };
    // Packs 2 and 4 have sort id 1, packs 1 and 3 have 2, so table order within equal keys gives
    // 2, 4, 1, 3. Switching purchases off removes packs but leaves the items as they are.
    for (const Case& c : {Case{"in-app purchase on", true, {2, kFreePack, 1, 3}},
                          Case{"in-app purchase off: the free pack alone", false, {kFreePack}}}) {
        SCOPED_TRACE(c.name);
        std::vector<int> expected = c.packs;
        expected.insert(expected.end(), expectedItems.begin(), expectedItems.end());
        EXPECT_EQ(ids(ShopUI::listGoods(*pb, c.iap)), expected);
    }
}

TEST_F(ShopUITest, AnItemSellsForMoreDiamondsThanItsPriceUpToItsLimit) {
    struct Case {
        const char* name;
        ItemRow row;
        int diamonds;
        int boughtBefore;
        const char* toast; // "" for none
        int diamondsAfter;
        int countAfter;
    };
    // The diamonds have to exceed the price: 20 against a price of 20 refuses, while 21 buys and
    // leaves 1. The limit compares what was bought before: 1 of 2 still sells, 2 of 2 does not.
    // With 5 diamonds and the limit reached, both rules would refuse, and the limit's toast is the
    // one shown.
    const Case cases[] = {
        {"exactly the price refuses", {1001, 1, 20}, 20, 0, "Not enough diamonds", 20, 0},
        {"one short refuses", {1001, 1, 20}, 19, 0, "Not enough diamonds", 19, 0},
        {"one more buys", {1001, 1, 20}, 21, 0, "", 1, 1},
        {"below the limit buys", {1001, 1, 20, 2}, 50, 1, "", 30, 2},
        {"at the limit refuses", {1001, 1, 20, 2}, 50, 2, "Limit reached", 50, 2},
        {"the limit before the price", {1001, 1, 20, 1}, 5, 1, "Limit reached", 5, 1},
        {"no limit", {1001, 1, 20, 0}, 50, 40, "", 30, 41},
        {"not sold for diamonds", {1001, 1, 20, 0, 1}, 50, 0, "", 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRows({}, {c.row});
        restart();
        // Earlier purchases are entered directly, so they cost no diamonds.
        for (int i = 0; i < c.boughtBefore; ++i) {
            GameGlobalData::addShopInfo(c.row.id);
        }
        GameControl::diamond = c.diamonds;
        const auto view = open();
        ASSERT_TRUE(view);
        const auto item = cell(*view, c.row.id, false);
        ASSERT_TRUE(item);
        // The price has the same colour in each case, whether the player can afford it or not.
        EXPECT_EQ(item->priceText->text, "<color=#FF44F8>20</color>");
        item->buyBtn->onClick.invoke();
        EXPECT_EQ(GameControl::diamond, c.diamondsAfter);
        EXPECT_EQ(GameGlobalData::getShopInfo(c.row.id), c.countAfter);
        EXPECT_EQ(view->diamondText->text, std::to_string(c.diamondsAfter)) << "follows diamondChange";
        // The whole list is compared, so a second toast or an unexpected one fails too.
        EXPECT_EQ(tests::shownToasts(), std::string(c.toast).empty() ? std::vector<std::string>{}
                                                                     : std::vector<std::string>{c.toast});
        library::UIManager::closeUI("shopui");
        library::UIManager::closeUI("promptui");
        step(2);
    }
}

TEST_F(ShopUITest, TheFreePackCountsDownTwentyMinutesInclusiveFromItsLastCredit) {
    struct Case {
        const char* name;
        std::int64_t taken; // 0: never
        std::int64_t since;
        const char* name_; // the cell's name label
        bool tappable;
    };
    // Past 2^31 seconds, so a 32-bit difference would go wrong.
    constexpr std::int64_t kLate = 5'000'000'000;
    // The wait is 1200 seconds and includes its last one. One second after the credit, 1199
    // remain, shown as 19:59; at 1200 the label reads 00:00 and the button is still off; at 1201
    // the pack is due. The last two rows repeat that edge with a late clock.
    const Case cases[] = {
        {"never taken", 0, 0, "Free diamonds", true},
        {"just taken", 1'000'000, 1, "Free diamonds  <color=#ff0000>19:59</color>", false},
        {"the last second of the wait", 1'000'000, 1200, "Free diamonds  <color=#ff0000>00:00</color>",
         false},
        {"due", 1'000'000, 1201, "Free diamonds", true},
        {"late clock, waiting", kLate, 1200, "Free diamonds  <color=#ff0000>00:00</color>", false},
        {"late clock, due", kLate, 1201, "Free diamonds", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        GameControl::getFreeGoldTimestamp = c.taken;
        // The present is the time of the credit plus the seconds since. A pack that was never
        // taken has no such time, so 1,000,000 stands in as the present.
        GameControl::ServerTime((c.taken == 0 ? 1'000'000 : c.taken) + c.since);
        const auto view = open();
        ASSERT_TRUE(view);
        const auto item = cell(*view, kFreePack, true);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->nameText->text, c.name_);
        EXPECT_EQ(item->buyBtn->interactable(), c.tappable);
        EXPECT_TRUE(item->adImage->gameObject().activeSelf());
        EXPECT_EQ(item->priceText->text, "");
        // Capturing starts right before the tap, so the message found below comes from the tap and
        // not from opening the shop.
        tests::LogCapture log;
        // Invoking the event reaches the handler even while the button is not interactable, so the
        // handler's own check of the time is tested as well.
        item->buyBtn->onClick.invoke();
        EXPECT_EQ(static_cast<bool>(offer()), c.tappable) << "a tap opens the offer only when due";
        EXPECT_EQ(log.contains("免费领取钻石时间未到"), !c.tappable);
        if (const auto ads = offer()) {
            EXPECT_EQ(ads->showText->text, "Watch for 10 diamonds");
            // The offer itself holds the advert pause, from its opening until its close button is
            // tapped.
            EXPECT_TRUE(GameControl::IsPause(PauseReason::Advert));
            ads->closeBtn->onClick.invoke();
            EXPECT_FALSE(GameControl::IsPause(PauseReason::Advert));
        }
        library::UIManager::closeUI("shopui");
        step(2);
    }
}

TEST_F(ShopUITest, TheCountdownEndsOnItsOwnAtTheFirstDueSecond) {
    startGame();
    library::UIManager::changeLangauge("en");
    // The real clock is fixed before the server time is given, because the server time runs on
    // from it.
    clock->realtime = 100;
    GameControl::getFreeGoldTimestamp = 1'000'000;
    // 1200 seconds after the credit, the last second in which the pack still waits.
    GameControl::ServerTime(1'001'200);
    const auto view = open();
    ASSERT_TRUE(view);
    const auto item = cell(*view, kFreePack, true);
    ASSERT_TRUE(item);
    ASSERT_FALSE(item->buyBtn->interactable());
    // One more real second makes it 1201 since the credit. A single step has to refresh the cell,
    // with no tap and no reopening.
    clock->realtime = 101;
    step();
    EXPECT_EQ(item->nameText->text, "Free diamonds");
    EXPECT_TRUE(item->buyBtn->interactable());
}

TEST_F(ShopUITest, AnAdvertFromTheShopEndsItsPauseHoweverItEndsAndOnlyAPaidOneStartsTheWait) {
    // The ways an advert can end: played through, skipped while playing, none available when OK is
    // tapped, or the offer closed without OK.
    enum class End { Watched, Skipped, NotLoaded, OfferClosed };
    struct Case {
        const char* name;
        End end;
        int diamondsAfter;
        bool waits;
    };
    // The last credit lies 500,000 seconds back, far beyond the 1200 of the wait, so the pack is
    // due at the start of each round. A timestamp equal to kNow can then only come from a new
    // credit.
    constexpr std::int64_t kBefore = 500'000;
    constexpr std::int64_t kNow = 1'000'000;
    for (const Case& c :
         {Case{"watched", End::Watched, 10, true}, Case{"closed early", End::Skipped, 0, false},
          Case{"none loaded", End::NotLoaded, 0, false},
          Case{"the offer closed", End::OfferClosed, 0, false}}) {
        SCOPED_TRACE(c.name);
        restart();
        GameControl::diamond = 0;
        GameControl::getFreeGoldTimestamp = kBefore;
        GameControl::ServerTime(kNow);
        auto& ads = flow::RewardedAdsControl::current();
        step(2);
        const auto view = open();
        ASSERT_TRUE(view);
        const auto item = cell(*view, kFreePack, true);
        ASSERT_TRUE(item);
        if (c.end == End::NotLoaded) {
            // Removed before the tap: the offer still has to open, and its OK button then finds no
            // advert.
            ads.DestroyAd();
        }
        item->buyBtn->onClick.invoke();
        const auto shown = offer();
        ASSERT_TRUE(shown);
        if (c.end == End::OfferClosed) {
            shown->closeBtn->onClick.invoke();
        } else {
            shown->okBtn->onClick.invoke();
            // Checked before any time passes: the wait has to begin with the credit and not with
            // the tap on OK.
            EXPECT_EQ(GameControl::getFreeGoldTimestamp, kBefore) << "OK alone starts no wait";
            if (c.end != End::NotLoaded) {
                EXPECT_FALSE(item->buyBtn->interactable()) << "no second advert while one plays";
            }
            if (c.end == End::Skipped) {
                // The panel has to exist by now, as it is used on the next line.
                ASSERT_TRUE(panel());
                panel()->skip();
            }
        }
        // Enough steps for the advert of a tenth of a second to play out; the other endings get
        // the same time.
        step(8);
        // Asked without a reason, so a pause left behind under any of them fails.
        EXPECT_FALSE(GameControl::IsPause()) << "nothing holds the game still after the advert";
        EXPECT_FALSE(panel());
        EXPECT_EQ(GameControl::diamond, c.diamondsAfter);
        EXPECT_EQ(GameControl::getFreeGoldTimestamp, c.waits ? kNow : kBefore);
        EXPECT_EQ(item->buyBtn->interactable(), !c.waits);
        // No second has passed since the credit, so the label shows the full 20:00.
        EXPECT_EQ(item->nameText->text,
                  c.waits ? "Free diamonds  <color=#ff0000>20:00</color>" : "Free diamonds");
        library::UIManager::closeUI("shopui");
        library::UIManager::closeUI("promptui");
        step(2);
    }
}

TEST_F(ShopUITest, ALanguageSwitchRelabelsTheCellsBesideTheTitle) {
    startGame();
    // Chinese is set explicitly, so that the later switch to English is a real change.
    library::UIManager::changeLangauge("zh");
    const auto view = open();
    ASSERT_TRUE(view);
    const auto item = cell(*view, 1001, false);
    ASSERT_TRUE(item);
    ASSERT_EQ(item->buyBtnText->text, "购买");
    // The cell found before the switch is read again with no step in between, so the existing cell
    // has to be relabelled at once.
    library::UIManager::changeLangauge("en");
    EXPECT_EQ(view->titleText->text, "Button 5");
    EXPECT_EQ(item->buyBtnText->text, "Buy");
}

TEST_F(ShopUITest, TheOfferNamesTheRewardOfItsKey) {
    addLabel("adsui_lable2", "看广告", "Watch an advert");
    addLabel("adsui_lable4", "复活", "Try again");
    addLabel("adsui_lable5", "获得{0}金币", "Get {0} gold");
    startGame();
    library::UIManager::changeLangauge("en");
    struct Case {
        const char* key;
        double gold;
        int diamond;
        const char* text;
    };
    // The reward keys fill the placeholder from the gold or the diamonds, with 100 gold printed
    // without decimals. The key battleFail has a text without an amount, and the last three share
    // the general one.
    for (const Case& c :
         {Case{"adsRewardDiamond", 0, 10, "Watch for 10 diamonds"},
          Case{"adsRewardGold", 100, 0, "Get 100 gold"}, Case{"OpenGame", 10, 0, "Get 10 gold"},
          Case{"battleFail", 0, 0, "Try again"}, Case{"KEY_GOLD", 0, 0, "Watch an advert"},
          Case{"", 0, 0, "Watch an advert"}, Case{"anotherKey", 0, 0, "Watch an advert"}}) {
        SCOPED_TRACE(c.key);
        GameControl::openScreen("adsui");
        step();
        const auto ads = offer();
        ASSERT_TRUE(ads);
        // Both amounts are set before the key, because the text is expected as soon as setAdsKey
        // returns.
        ads->gold = c.gold;
        ads->diamond = c.diamond;
        ads->setAdsKey(c.key, {}, {});
        EXPECT_EQ(ads->showText->text, c.text);
        ads->closeBtn->onClick.invoke();
        // Lets the closed offer go before the next round opens another.
        step(2);
    }
}

} // namespace
} // namespace screens
