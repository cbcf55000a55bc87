#pragma once

#include "flow/platform/IPlatformSDK.h"
#include "library/pools/ComponentSingleton.h"

#include <cstdint>
#include <memory>
#include <string>

namespace flow {

// Routes the shop's store requests to the plugin of the current channel and the platform side's
// callbacks, addressed to the persistent object "PluginManager", back to it. Without a plugin
// (before init, or on a channel without one) requests go nowhere and callbacks do nothing.
class PluginManager final : public library::ComponentSingleton<PluginManager> {
public:
    static inline const std::string objectName = "PluginManager";

    static PluginManager& current() { return Instance(objectName); }

    // Creates the plugin of GameControl::CurrentGameChannel and starts it.
    void init();
    void payment(const std::string& orderId, const std::string& productCode, std::int32_t rmb);
    void login();
    void switchAccount();
    void exit();

    void OnInit(const std::string& msg);
    void OnLogin(const std::string& msg);
    void OnPay(const std::string& msg);
    void OnPayFailed(const std::string& msg);
    void OnMessage(const std::string& msg);

    // Null before init and on a channel without a plugin.
    IPlatformSDK* getPlatformSDK() const { return currentPlatformSDK.get(); }

    std::string orderId;
    std::string productCode;

private:
    std::unique_ptr<IPlatformSDK> currentPlatformSDK;
};

} // namespace flow
