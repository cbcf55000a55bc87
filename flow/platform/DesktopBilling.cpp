/*
 * Plays the part of a billing service inside the process. A call arrives as a method name with
 * string arguments, is matched to listing or buying, and is answered through a queued
 * PluginManager callback. The product set filled by listing decides which purchases succeed, so
 * listing has to come before buying.
 */
#include "flow/platform/DesktopBilling.h"

#include "data/Purchase.h"
#include "flow/platform/PlatformSettings.h"
#include "flow/platform/PluginManager.h"
#include "library/framework/Loom.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <chrono>
#include <sstream>

namespace flow {
namespace {

// The platform side answers in a later frame, as a message to the object "PluginManager".
template <class Callback>
void answer(Callback callback, std::string msg) {
    // The manager is looked up when the message runs, not when it is queued; the text is moved
    // into the closure because the caller's string is gone by then.
    library::Loom::QueueOnMainThread(
        [callback, msg = std::move(msg)] { (PluginManager::current().*callback)(msg); });
}

} // namespace

void DesktopBilling::call(const std::string& classStr, const std::string& method,
                          const std::vector<std::string>& args) {
    // Name and argument count must both match; anything else is logged and gets no callback.
    if (method == "init" && args.size() == 1) {
        init(args[0]);
    } else if (method == "pay" && args.size() == 2) {
        // The second argument is required by the count but not used.
        pay(args[0]);
    } else {
        spdlog::error("{} has no method {} taking {} arguments", classStr, method, args.size());
    }
}

void DesktopBilling::reset() {
    products.clear();
    purchases = 0;
}

void DesktopBilling::init(const std::string& productList) {
    // A new list replaces the old one instead of adding to it.
    products.clear();
    std::istringstream list(productList);
    // Empty entries are skipped and duplicates merge: "a,,b,a" gives 2 products. Spaces are not
    // trimmed, so "a, b" lists " b".
    for (std::string id; std::getline(list, id, ',');) {
        if (!id.empty()) {
            products.insert(id);
        }
    }
    answer(&PluginManager::OnInit, "billing ready: " + std::to_string(products.size()) + " products");
}

void DesktopBilling::pay(const std::string& productId) {
    // Before init the set is empty, so every product is refused here.
    if (!products.contains(productId)) {
        answer(&PluginManager::OnPayFailed, "pay failed: unknown product " + productId);
        return;
    }
    answer(&PluginManager::OnPay, purchaseRecord(productId));
}

// Raises the purchase count on each call, so the first order after start or reset ends in "-1" and
// two calls never share a count between resets.
std::string DesktopBilling::purchaseRecord(const std::string& productId) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // The time keeps order ids of different runs apart; the count those of one millisecond.
    const std::string orderId = "GPA.desktop-" + std::to_string(now) + "-" + std::to_string(++purchases);
    return nlohmann::json{{"orderId", orderId},
                          {"packageName", PlatformSettings::load().applicationIdentifier},
                          {"productId", productId},
                          {"purchaseTime", now},
                          {"purchaseState", data::Purchase::kPurchased},
                          {"purchaseToken", "desktop-token." + orderId},
                          {"autoRenewing", false},
                          {"acknowledged", false},
                          {"quantity", 1}}
        .dump();
}

} // namespace flow
