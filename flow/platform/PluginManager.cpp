/*
 * Holds the store plugin of the current channel and passes calls through it in both directions.
 * init chooses and starts the plugin; after that, requests from the game and callbacks from the
 * platform are forwarded only if a plugin exists. Apart from the plugin, it keeps just the order
 * id and product code of the latest payment request.
 */
#include "flow/platform/PluginManager.h"

#include "flow/GameControl.h"
#include "flow/platform/GoogleIAPPlugin.h"
#include "flow/platform/PlatformSettings.h"
#include "flow/platform/TapTapPlugin.h"

#include <spdlog/spdlog.h>

namespace flow {

// Calling it again replaces the plugin, destroying the previous one.
void PluginManager::init() {
    switch (GameControl::CurrentGameChannel) {
    case data::GameChannel::ChannelAndroid: {
        const PlatformSettings settings = PlatformSettings::load();
        // The plugin takes its own copies of both strings, as the settings end with this block.
        currentPlatformSDK = std::make_unique<GoogleIAPPlugin>(settings.billingClass, settings.productList);
        spdlog::info("current Plugin google iap !!!!!");
        break;
    }
    case data::GameChannel::ChannelTapTap:
        currentPlatformSDK = std::make_unique<TapTapPlugin>();
        break;
    default:
        // Clears a plugin left from an earlier init, so a channel without one does not keep using
        // it.
        currentPlatformSDK.reset();
        break;
    }
    if (currentPlatformSDK) {
        spdlog::info("SDK init");
        // Runs after the member is assigned, so the callback that answers it finds the plugin in
        // place.
        currentPlatformSDK->init();
    }
}

void PluginManager::payment(const std::string& orderId, const std::string& productCode, std::int32_t rmb) {
    // The parameters hide the members, hence this->. Both are stored even when no plugin takes the
    // request.
    this->orderId = orderId;
    this->productCode = productCode;
    spdlog::info("支付调用：{}", productCode);
    if (currentPlatformSDK) {
        currentPlatformSDK->payment(orderId, productCode, rmb);
    }
}

void PluginManager::login() {
    if (currentPlatformSDK) {
        currentPlatformSDK->login();
    }
}

void PluginManager::switchAccount() {
    if (currentPlatformSDK) {
        currentPlatformSDK->switchAccount();
    }
}

void PluginManager::exit() {
    if (currentPlatformSDK) {
        currentPlatformSDK->exit();
    }
}

void PluginManager::OnInit(const std::string& msg) {
    spdlog::info("{}", msg);
    if (currentPlatformSDK) {
        currentPlatformSDK->OnInit(msg);
    }
}

void PluginManager::OnLogin(const std::string& msg) {
    spdlog::info("{}", msg);
    if (currentPlatformSDK) {
        currentPlatformSDK->OnLogin(msg);
    }
}

// The purchase record carries its token: it is passed on, never logged here.
void PluginManager::OnPay(const std::string& msg) {
    if (currentPlatformSDK) {
        currentPlatformSDK->OnPay(msg);
    }
}

// Not logged here; the Google plugin logs the message itself.
void PluginManager::OnPayFailed(const std::string& msg) {
    if (currentPlatformSDK) {
        currentPlatformSDK->OnPayFailed(msg);
    }
}

void PluginManager::OnMessage(const std::string& msg) {
    if (currentPlatformSDK) {
        currentPlatformSDK->OnMessage(msg);
    }
}

} // namespace flow
