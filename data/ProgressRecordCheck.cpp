/*
 * Values from a saved record are kept, clamped or refused here. Ids that belong to a table are
 * looked up first, and levels, stars and counts then pass through one shared clamp; a level's star
 * has no lookup, and a status value is tested by type and finiteness instead. The configuration is
 * held by reference, so it must outlive the checker.
 */
#include "data/ProgressRecordCheck.h"

#include "data/BuffType.h"
#include "data/OrderedMap.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace data {
namespace {

constexpr const char* kNoRow = "no configuration row";

} // namespace

ProgressRecordCheck::ProgressRecordCheck(const ConfigProtobuf::Configs& configs) : configs(configs) {}

std::optional<int> ProgressRecordCheck::technologyLevel(int id, int lv) const {
    const auto* row = OrderedMap(configs.technologyconfigs()).find(id);
    if (!row) {
        dropped("technology", id, kNoRow);
        return std::nullopt;
    }
    // The inner max keeps a negative maxlv from putting the upper bound below the lower one, which
    // std::clamp does not allow. With maxlv 5, a saved 9 loads as 5 and a saved -1 as 0.
    return clamped("technology", id, lv, 0, std::max(row->maxlv(), 0));
}

std::optional<int> ProgressRecordCheck::heroStar(int id, int star) const {
    const auto* row = OrderedMap(configs.heroconfigs()).find(id);
    if (!row) {
        dropped("hero", id, kNoRow);
        return std::nullopt;
    }
    return clamped("hero", id, star, 0, std::max(row->maxstar(), 0));
}

std::optional<int> ProgressRecordCheck::levelStar(int id, int star) const {
    return clamped("level", id, star, 0, MaxLevelStar);
}

std::optional<float> ProgressRecordCheck::statusValue(int id, float value) const {
    if (!isBuffType(id)) {
        dropped("status", id, "not a BuffType");
        return std::nullopt;
    }
    // NaN and both infinities are refused rather than clamped, as NaN has no nearest value in a
    // range.
    if (!std::isfinite(value)) {
        dropped("status", id, "value is not a finite number");
        return std::nullopt;
    }
    return value;
}

std::optional<int> ProgressRecordCheck::shopCount(int id, int count) const {
    if (!OrderedMap(configs.shopinfoconfigs()).contains(id)) {
        dropped("shop item", id, kNoRow);
        return std::nullopt;
    }
    // Only the lower bound can act here: -2 becomes 0, while the upper bound is already the
    // largest int.
    return clamped("shop item", id, count, 0, std::numeric_limits<int>::max());
}

bool ProgressRecordCheck::monster(int id) const {
    if (!OrderedMap(configs.monsterconfigs()).contains(id)) {
        dropped("monster", id, kNoRow);
        return false;
    }
    return true;
}

bool ProgressRecordCheck::tower(int id) const {
    if (!OrderedMap(configs.towerconfigs()).contains(id)) {
        dropped("tower", id, kNoRow);
        return false;
    }
    return true;
}

void ProgressRecordCheck::dropped(const std::string& what, int id, const std::string& why) {
    spdlog::warn("progress record: {} {} dropped: {}", what, id, why);
}

int ProgressRecordCheck::clamped(const std::string& what, int id, int value, int low, int high) {
    const int kept = std::clamp(value, low, high);
    if (kept != value) {
        spdlog::warn("progress record: {} {} value {} clamped to {}", what, id, value, kept);
    }
    return kept;
}

} // namespace data
