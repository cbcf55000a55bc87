#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace data {

// One store purchase as the billing plugin reports it in JSON. `purchaseToken` is a secret:
// never log it, nor the JSON text it came in.
struct Purchase {
    // The billing library's `purchaseState` values; only a purchased record is paid for.
    static constexpr std::int32_t kPurchased = 1;
    static constexpr std::int32_t kPending = 2;

    // Fields the JSON leaves out or sets to null keep their defaults. Nullopt (logged without
    // the text) when the JSON does not parse or a field has the wrong type.
    static std::optional<Purchase> fromJson(std::string_view json);

    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;
    std::int32_t purchaseState = 0;
    std::string developerPayload;
    std::string purchaseToken;
    bool autoRenewing = false;
    bool acknowledged = false;
    std::int32_t quantity = 1;
};

} // namespace data
