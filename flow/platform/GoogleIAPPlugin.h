#pragma once

#include "flow/platform/IPlatformSDK.h"

#include <string>

namespace data {
struct Purchase;
}

namespace flow {

// The Google Play channel: asks the billing class on the platform side to list and sell the
// diamond packs, and credits a pack when its purchase arrives.
class GoogleIAPPlugin final : public IPlatformSDK {
public:
    // A purchase record asking for more packs than this is refused as malformed.
    static constexpr int kMaxQuantity = 10;

    GoogleIAPPlugin(std::string classStr, std::string productList);

    void exit() override {}
    std::string getUID() override { return ""; }
    void OnInit(const std::string& msg) override;
    void OnLogin(const std::string& msg) override;
    // Credits the record's pack once per order id, only when purchased, and saves at once.
    void OnPay(const std::string& msg) override;
    void OnPayFailed(const std::string& msg) override;
    void OnMessage(const std::string& msg) override;
    void init() override;
    bool isLogined() override { return true; }
    bool isSupportedSwitchAccount() override { return false; }
    void login() override;
    void payment(const std::string& orderId, const std::string& productCode, std::int32_t rmb) override;
    void switchAccount() override {}

    std::string classStr;
    std::string productList;

private:
    // False (logged) when the record must not be credited.
    static bool creditable(const data::Purchase& purchase);
};

} // namespace flow
