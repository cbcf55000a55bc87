#pragma once

#include "flow/platform/IPlatformSDK.h"

namespace flow {

// The TapTap channel: it sells nothing and only reports a login.
class TapTapPlugin final : public IPlatformSDK {
public:
    void exit() override {}
    std::string getUID() override { return ""; }
    void OnInit(const std::string& /*msg*/) override {}
    void OnLogin(const std::string& /*msg*/) override {}
    void OnPay(const std::string& /*msg*/) override {}
    void OnPayFailed(const std::string& /*msg*/) override {}
    void OnMessage(const std::string& /*msg*/) override {}
    void init() override {}
    bool isLogined() override { return true; }
    bool isSupportedSwitchAccount() override { return false; }
    void login() override;
    void payment(const std::string& /*orderId*/, const std::string& /*productCode*/,
                 std::int32_t /*rmb*/) override {}
    void switchAccount() override {}
};

} // namespace flow
