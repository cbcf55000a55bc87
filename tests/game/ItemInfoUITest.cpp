#include "screens/battle/ItemInfoUI.h"

#include "data/GameGlobalData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "library/pools/EffectPool.h"
#include "screens/battle/ItemInfoBtn.h"
#include "tests/game/BattleScreenFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace screens {
namespace {

using data::GameGlobalData;

// The battle screen's item row over a running battle with the game's effect templates, so a
// used item plays. Shop rows 1001 to 1004 give their own items, 3001 gives the lantern and 2001
// gives something that is not a battle item.
class ItemInfoUITest : public BattleScreenFixture {
protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        auto entries = tests::shippedEntries({"effect"});
        entries.merge(tests::screenTemplates({"iteminfobtn"}));
        // The brush's characters.
        for (const std::string name : {"mie", "ding", "jing"}) {
            entries["assets/gamelogic/res/image/texture/" + name + ".png"] =
                tests::fileBytes(TALLOWFEN_GENERATED_IMAGES "/texture/" + name + ".png");
        }
        bundles.add("items", entries);
        bundles.install();
        library::EffectPool::setTemplateSource(&flow::GameControl::instantiate);
        for (const auto& [shop, item] : std::map<int, int>{
                 {1001, 1001}, {1002, 1002}, {1003, 1003}, {1004, 1004}, {2001, 9999}, {3001, 1004}}) {
            auto* entry = configs.add_shopinfoconfigs();
            entry->set_key(shop);
            entry->mutable_value()->set_id(shop);
            entry->mutable_value()->set_itemid(item);
        }
    }
    void buy(int shopId, int times = 1) {
        for (int i = 0; i < times; ++i) {
            GameGlobalData::addShopInfo(shopId);
        }
    }
    // The item ids of the row's live buttons, top to bottom.
    std::vector<int> row() const {
        std::vector<int> ids;
        for (const auto& button : buttons()) {
            ids.push_back(button->itemId);
        }
        return ids;
    }
    std::vector<std::shared_ptr<ItemInfoBtn>> buttons() const {
        std::vector<std::shared_ptr<ItemInfoBtn>> live;
        const auto ui = view ? view->gameObject().getComponentInChildren<ItemInfoUI>() : nullptr;
        if (!ui) {
            return live;
        }
        for (const auto& button : ui->gameObject().getComponentsInChildren<ItemInfoBtn>()) {
            if (button->alive() && button->gameObject().activeInHierarchy()) {
                live.push_back(button);
            }
        }
        return live;
    }
    std::shared_ptr<ItemInfoBtn> button(int itemId) const {
        for (const auto& b : buttons()) {
            if (b->itemId == itemId) {
                return b;
            }
        }
        return nullptr;
    }
    void tap(int itemId) {
        const auto b = button(itemId);
        ASSERT_TRUE(b) << itemId;
        press(b->btn);
        frame();
    }
    // The battle screen closed and made again, as a restart of the level does.
    void reopen() {
        library::UIManager::closeUI("battlemainui");
        frame();
        view = flow::GameControl::openScreen("battlemainui")->getComponent<BattleMainUI>();
        frame();
    }
};

TEST_F(ItemInfoUITest, WithoutPurchasesTheRowIsEmpty) {
    openBattle();
    ASSERT_TRUE(view->gameObject().getComponentInChildren<ItemInfoUI>());
    EXPECT_TRUE(row().empty());
}

TEST_F(ItemInfoUITest, EachPurchasedItemGetsAButtonWithItsPictureAndATapUsesIt) {
    buy(1001);
    buy(1003);
    openBattle();
    ASSERT_EQ(row(), (std::vector<int>{1001, 1003}));
    for (const auto& b : buttons()) {
        ASSERT_TRUE(b->icon->sprite);
        EXPECT_EQ(b->icon->sprite->name(), std::to_string(b->itemId));
    }
    ASSERT_EQ(effects().count(), 0u);

    tap(1003);
    EXPECT_EQ(row(), (std::vector<int>{1001}));
    EXPECT_EQ(GameGlobalData::getShopInfo(1003), 0);
    EXPECT_EQ(GameGlobalData::getShopInfo(1001), 1);
    EXPECT_EQ(effects().count(), 1u) << "the sword plays";
}

// The shop row names the item it gives: a row whose id is not the item's still gives its item,
// and a row giving no battle item gets no button.
TEST_F(ItemInfoUITest, ShopRowsMapToItemsThroughTheItemTheyGive) {
    buy(2001);
    buy(3001);
    tests::LogCapture log;
    openBattle();
    ASSERT_EQ(row(), (std::vector<int>{1004}));
    EXPECT_EQ(button(1004)->shopId, 3001);
    EXPECT_TRUE(log.contains("9999"));

    tap(1004);
    EXPECT_EQ(GameGlobalData::getShopInfo(3001), 0);
    EXPECT_EQ(GameGlobalData::getShopInfo(2001), 1) << "not spent";
    EXPECT_GT(GameGlobalData::GetStatus(data::BuffType::HongYunDengLong), 0.0f) << "the lantern burns";
}

TEST_F(ItemInfoUITest, AScreenMadeAgainOffersTheItemsWhilePurchasesRemain) {
    buy(1001, 2);
    buy(1003);
    openBattle();
    tap(1001);
    tap(1003);
    EXPECT_TRUE(row().empty()) << "a used button is gone for the rest of the battle";

    reopen();
    ASSERT_EQ(row(), (std::vector<int>{1001}));
    tap(1001);
    reopen();
    EXPECT_TRUE(row().empty());
}

// A purchase spent since the row was filled gives no item; the button goes all the same.
TEST_F(ItemInfoUITest, AButtonWhosePurchaseIsSpentElsewhereGivesNothing) {
    buy(1002);
    openBattle();
    ASSERT_TRUE(GameGlobalData::useShopInfo(1002));
    tests::LogCapture log;
    tap(1002);
    EXPECT_TRUE(row().empty());
    EXPECT_EQ(effects().count(), 0u);
    EXPECT_TRUE(log.contains("no purchase of 1002"));
}

} // namespace
} // namespace screens
