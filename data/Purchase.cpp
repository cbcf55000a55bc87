/*
 * Turns the JSON text of one purchase into a Purchase, field by field, over the struct's defaults.
 * The text must parse to an object, and a single field of the wrong type rejects the whole record,
 * so a half-filled one is not returned. Log lines carry just the text's size or a field's name.
 */
#include "data/Purchase.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace data {
namespace {

// Throws nlohmann's type_error when the field holds another type.
template <class T>
void readField(const nlohmann::json& json, const char* name, T& out) {
    const auto it = json.find(name);
    if (it != json.end() && !it->is_null()) {
        // A quoted "1" for quantity throws here instead of being converted.
        out = it->get<T>();
    }
}

} // namespace

std::optional<Purchase> Purchase::fromJson(std::string_view json) {
    // Parse errors quote the text around the fault, which may be the token: log the position only.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    // With exceptions switched off in parse, bad text comes back as a discarded value, which is
    // tested here.
    if (parsed.is_discarded() || !parsed.is_object()) {
        spdlog::error("purchase record is not a JSON object ({} bytes)", json.size());
        return std::nullopt;
    }
    Purchase purchase;
    // Each call below sets this before reading, so the handler can name the failing field without
    // using the exception's own text.
    const char* field = "";
    try {
        readField(parsed, field = "orderId", purchase.orderId);
        readField(parsed, field = "packageName", purchase.packageName);
        readField(parsed, field = "productId", purchase.productId);
        readField(parsed, field = "purchaseTime", purchase.purchaseTime);
        readField(parsed, field = "purchaseState", purchase.purchaseState);
        readField(parsed, field = "developerPayload", purchase.developerPayload);
        readField(parsed, field = "purchaseToken", purchase.purchaseToken);
        readField(parsed, field = "autoRenewing", purchase.autoRenewing);
        readField(parsed, field = "acknowledged", purchase.acknowledged);
        readField(parsed, field = "quantity", purchase.quantity);
    } catch (const nlohmann::json::exception&) {
        spdlog::error("purchase record field {} has the wrong type", field);
        return std::nullopt;
    }
    return purchase;
}

} // namespace data
