/*
 * Sends billing requests out by class and method name and turns the purchase records that come
 * back into diamonds. A payment request credits nothing itself; the credit happens in OnPay, after
 * the record has been parsed, checked by creditable and matched to a row of the pay configuration.
 * The handled order ids in GameControl are what stop a repeated record from paying twice.
 */
#include "flow/platform/GoogleIAPPlugin.h"

#include "data/DataManager.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "data/Purchase.h"
#include "flow/GameControl.h"
#include "flow/platform/PlatformUtil.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace flow {
namespace {

// The record without its token, for the log.
std::string describe(const data::Purchase& p) {
    return "orderId=" + p.orderId + " productId=" + p.productId +
           " purchaseState=" + std::to_string(p.purchaseState) + " quantity=" + std::to_string(p.quantity);
}

} // namespace

GoogleIAPPlugin::GoogleIAPPlugin(std::string classStr, std::string productList)
    : classStr(std::move(classStr)), productList(std::move(productList)) {}

void GoogleIAPPlugin::OnInit(const std::string& msg) {
    spdlog::info("{}", msg);
}

void GoogleIAPPlugin::OnLogin(const std::string& msg) {
    spdlog::info("{}", msg);
}

void GoogleIAPPlugin::OnPay(const std::string& msg) {
    // The message holds the purchase token: only the record's other fields reach the log.
    const auto purchase = data::Purchase::fromJson(msg);
    if (!purchase) {
        return;
    }
    spdlog::info("????:{}", describe(*purchase));
    if (!creditable(*purchase)) {
        return;
    }
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    // Returns before the order id is recorded, so the same record can still be credited if it is
    // delivered again.
    if (!store) {
        spdlog::error("GoogleIAPPlugin::OnPay: no configuration store; order {} not credited",
                      purchase->orderId);
        return;
    }
    for (const auto& entry : store->GetPayInfoConfigs()) {
        const auto& row = entry.value();
        if (row.producid() == purchase->productId) {
            // Recorded only once a matching row is found, and before the save that follows the
            // credit.
            GameControl::handledOrderIds.insert(purchase->orderId);
            // A quantity of zero or less counts as one pack: quantity 0 with an 80-diamond row
            // adds 80, quantity 3 adds 240.
            GameControl::AddDiamond(std::max(purchase->quantity, 1) * row.diamond());
            GameControl::saveGameProgress();
            return;
        }
    }
}

// Checks state, order id, repetition and quantity in that order, stopping at the first failure. It
// records nothing itself; OnPay does that when it credits.
bool GoogleIAPPlugin::creditable(const data::Purchase& purchase) {
    if (purchase.purchaseState != data::Purchase::kPurchased) {
        spdlog::info("order {} is not purchased yet (state {}): nothing credited", purchase.orderId,
                     purchase.purchaseState);
        return false;
    }
    // Without an id a repeat could not be recognised, so the record is refused.
    if (purchase.orderId.empty()) {
        spdlog::error("purchase of {} without an order id: nothing credited", purchase.productId);
        return false;
    }
    if (GameControl::handledOrderIds.contains(purchase.orderId)) {
        spdlog::info("order {} was credited before: nothing credited", purchase.orderId);
        return false;
    }
    // Only the upper bound is checked here, so 10 passes and 11 is refused; OnPay raises low
    // values to 1.
    if (purchase.quantity > kMaxQuantity) {
        spdlog::error("order {} asks for {} packs, more than {}: nothing credited", purchase.orderId,
                      purchase.quantity, kMaxQuantity);
        return false;
    }
    return true;
}

void GoogleIAPPlugin::OnPayFailed(const std::string& msg) {
    spdlog::info("{}", msg);
}

void GoogleIAPPlugin::OnMessage(const std::string& msg) {
    spdlog::info("{}", msg);
}

// The reply does not come back from this call but later, through OnInit.
void GoogleIAPPlugin::init() {
    PlatformUtil::getJava(classStr, "init", {productList});
}

// No request goes out: success is announced at once, in line with isLogined, which is always true.
void GoogleIAPPlugin::login() {
    library::EventCenter::dispatchEvent(data::UIEventConst::SDK_Login_SUCCESS);
}

// Only the product code is sent on; the order id credited later is the one in the purchase record,
// not this argument.
void GoogleIAPPlugin::payment(const std::string& /*orderId*/, const std::string& productCode,
                              std::int32_t /*rmb*/) {
    spdlog::info("支付调用：{}", classStr);
    PlatformUtil::getJava(classStr, "pay", {productCode, ""});
}

} // namespace flow
