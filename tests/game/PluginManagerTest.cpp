/*
 * Checks how purchase records turn into the player's diamonds. The fixture puts three products in
 * the pay table, starts the game on the Android channel and initialises PluginManager. A test then
 * either hands OnPay() a JSON string from record(), which is credited at once, or calls payment()
 * and steps a frame so that the platform's answer arrives. GameControl::diamond is the result in
 * both cases, and two tests also search the log for token text.
 */
#include "flow/platform/PluginManager.h"

#include "flow/GameControl.h"
#include "flow/platform/DesktopBilling.h"
#include "library/framework/Loom.h"
#include "tests/game/GameFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace flow {
namespace {

constexpr const char* kToken = "SECRET-TOKEN-4711";

// A purchase record as the billing class sends it.
std::string record(const std::string& orderId, const std::string& productId, const std::string& tail) {
    // The tail brings its own leading comma and lands before the closing brace, so an empty tail
    // still gives valid JSON. The ids are not escaped and must hold no quotes.
    return R"({"orderId":")" + orderId + R"(","productId":")" + productId + R"(","purchaseToken":")" +
           kToken + R"(")" + tail + "}";
}

class PluginManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DesktopBilling::reset();
        library::Loom::reset();
        // The pay rows go in before startGame(), so the game starts with the products already
        // listed.
        for (const auto& [id, product, diamonds] :
             {std::tuple{1, "tallowfen_10", 10}, std::tuple{2, "tallowfen_80", 80},
              std::tuple{3, "tallowfen_100", 100}}) {
            auto* entry = configs.add_payinfoconfigs();
            entry->set_key(id);
            entry->mutable_value()->set_id(id);
            entry->mutable_value()->set_producid(product);
            entry->mutable_value()->set_diamond(diamonds);
        }
        startGame();
        // The channel is set before init() runs; a test that wants another channel has to set it
        // and call init() again.
        GameControl::CurrentGameChannel = data::GameChannel::ChannelAndroid;
        PluginManager::current().init();
        step();
    }
    void TearDown() override {
        library::Loom::reset();
        DesktopBilling::reset();
        GameFixture::TearDown();
    }
};

TEST_F(PluginManagerTest, PurchaseRecordsCreditOnlyPurchasedKnownBoundedPacks) {
    struct Case {
        const char* name;
        std::string msg;
        int diamonds;
    };
    // The order ids differ, so no case can pass or fail as a replay of an earlier one. Three packs
    // of 80 make 240, while 11 packs are refused whole rather than cut down to a limit.
    const Case cases[] = {
        {"three packs", record("o1", "tallowfen_80", R"(,"purchaseState":1,"quantity":3)"), 240},
        {"quantity 0 is one pack", record("o2", "tallowfen_80", R"(,"purchaseState":1,"quantity":0)"), 80},
        {"no quantity is one pack", record("o3", "tallowfen_10", R"(,"purchaseState":1)"), 10},
        {"pending", record("o4", "tallowfen_80", R"(,"purchaseState":2)"), 0},
        {"no state", record("o5", "tallowfen_80", ""), 0},
        {"unknown product", record("o6", "tallowfen_999", R"(,"purchaseState":1)"), 0},
        {"no order id", record("", "tallowfen_80", R"(,"purchaseState":1)"), 0},
        {"too many packs", record("o7", "tallowfen_80", R"(,"purchaseState":1,"quantity":11)"), 0},
        {"not JSON", std::string("{\"purchaseToken\":\"") + kToken + "\",", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        GameControl::diamond = 0;
        PluginManager::current().OnPay(c.msg);
        EXPECT_EQ(GameControl::diamond, c.diamonds);
        EXPECT_FALSE(log.contains(kToken));
    }
}

TEST_F(PluginManagerTest, AReplayedPurchaseCreditsOnceAlsoAfterARestart) {
    const std::string msg = record("GPA.1", "tallowfen_100", R"(,"purchaseState":1)");
    PluginManager::current().OnPay(msg);
    PluginManager::current().OnPay(msg);
    EXPECT_EQ(GameControl::diamond, 100);

    // The credit was saved with the purchase: a restart without a save keeps both.
    GameControl::reset();
    restartWith(configs);
    GameControl::Start();
    EXPECT_EQ(GameControl::diamond, 100);
    // This is the third delivery of the same order and the first after the restart, so the total
    // stays at 100 only if the order was remembered along with the balance.
    PluginManager::current().OnPay(msg);
    EXPECT_EQ(GameControl::diamond, 100);
}

TEST_F(PluginManagerTest, TheDesktopStoreSellsListedProductsThroughTheCallbacks) {
    tests::LogCapture log;
    // Two purchases of one product both count, 80 + 80 = 160, so the second is not taken for a
    // replay. The third product is not in the pay table and adds nothing.
    PluginManager::current().payment("", "tallowfen_80", 80);
    PluginManager::current().payment("", "tallowfen_80", 80);
    PluginManager::current().payment("", "diamond_chest", 500);
    EXPECT_EQ(GameControl::diamond, 0) << "the platform answers in a later frame";
    step();
    EXPECT_EQ(GameControl::diamond, 160);
    EXPECT_TRUE(log.contains("unknown product diamond_chest"));
    EXPECT_FALSE(log.contains("desktop-token"));
}

TEST_F(PluginManagerTest, OnTapTapRequestsAndPurchasesGoNowhere) {
    GameControl::CurrentGameChannel = data::GameChannel::ChannelTapTap;
    PluginManager::current().init();
    PluginManager::current().payment("", "tallowfen_80", 80);
    // On Android the answer would arrive in this frame, so a zero afterwards does not just mean
    // that the check came too early.
    step();
    PluginManager::current().OnPay(record("o1", "tallowfen_80", R"(,"purchaseState":1)"));
    EXPECT_EQ(GameControl::diamond, 0);
}

} // namespace
} // namespace flow
