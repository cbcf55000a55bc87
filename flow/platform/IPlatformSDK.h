#pragma once

#include <cstdint>
#include <string>

namespace flow {

// A store channel's plugin: the game's requests go out through it and the platform side's
// callbacks, received by PluginManager, come back into it. Main thread only.
class IPlatformSDK {
public:
    virtual ~IPlatformSDK() = default;

    virtual void exit() = 0;
    virtual std::string getUID() = 0;
    virtual void OnInit(const std::string& msg) = 0;
    virtual void OnLogin(const std::string& msg) = 0;
    virtual void OnPay(const std::string& msg) = 0;
    virtual void OnPayFailed(const std::string& msg) = 0;
    virtual void OnMessage(const std::string& msg) = 0;
    virtual void init() = 0;
    virtual bool isLogined() = 0;
    virtual bool isSupportedSwitchAccount() = 0;
    virtual void login() = 0;
    virtual void payment(const std::string& orderId, const std::string& productCode, std::int32_t rmb) = 0;
    virtual void switchAccount() = 0;
};

} // namespace flow
