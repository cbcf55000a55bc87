#pragma once

#include <set>
#include <string>
#include <vector>

namespace flow {

// The desktop stand-in of the platform's billing class: "init" lists the products, "pay" buys
// one at once. Like the platform side, it answers in a later frame on the main thread through
// the callbacks of the object "PluginManager", a purchase as the platform's JSON record.
class DesktopBilling final {
public:
    DesktopBilling() = delete;

    static void call(const std::string& classStr, const std::string& method,
                     const std::vector<std::string>& args);
    // Forgets the listed products, for tests.
    static void reset();

private:
    static void init(const std::string& productList);
    static void pay(const std::string& productId);
    static std::string purchaseRecord(const std::string& productId);

    static inline std::set<std::string> products;
    static inline int purchases = 0;
};

} // namespace flow
