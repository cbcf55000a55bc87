/*
 * Builds a settings value by laying configuration entries over the struct's defaults. Each reader
 * changes its target only when the key is found, so defaults survive absent keys. Nothing is
 * cached: every load looks the keys up again.
 */
#include "flow/platform/PlatformSettings.h"

#include "data/DataManager.h"

#include <spdlog/spdlog.h>

#include <charconv>

namespace flow {
namespace {

void readText(const char* key, std::string& value) {
    if (const auto found = data::DataManager::getDefaultConfigValueByKey(key)) {
        value = *found;
    }
}

void readFlag(const char* key, bool& value) {
    if (const auto found = data::DataManager::getDefaultConfigValueByKey(key)) {
        // Only the exact text "true" turns a flag on; "True" or "1" turns it off, even where the
        // default is on.
        value = *found == "true";
    }
}

void readSeconds(const char* key, float& value) {
    const auto found = data::DataManager::getDefaultConfigValueByKey(key);
    if (!found) {
        return;
    }
    float parsed = 0;
    const auto [end, ec] = std::from_chars(found->data(), found->data() + found->size(), parsed);
    // The whole text must be a number: "2.5" is taken, while "3s" stops at the s and is refused,
    // as are an empty text and "-1". The earlier value then stays.
    if (ec != std::errc() || end != found->data() + found->size() || parsed < 0) {
        spdlog::error("default configuration: {}={} is not a number of seconds; {} kept", key, *found, value);
        return;
    }
    value = parsed;
}

} // namespace

PlatformSettings PlatformSettings::load() {
    PlatformSettings s;
    readText("applicationIdentifier", s.applicationIdentifier);
    readText("tapTapApplicationIdentifier", s.tapTapApplicationIdentifier);
    readFlag("InAppPurchase", s.inAppPurchase);
    readText("billingClass", s.billingClass);
    readText("productList", s.productList);
    readText("rewardedAdUnitId", s.rewardedAdUnitId);
    readText("bannerAdUnitId", s.bannerAdUnitId);
    readSeconds("advertSeconds", s.advertSeconds);
    readFlag("advertFails", s.advertFails);
    return s;
}

} // namespace flow
