/*
 * Answers each question from the rows passed in and keeps no state between calls. Id arithmetic
 * decides which line a tower belongs to, and the row's level then links a tower to its upgrades.
 * The upgrade table and the flag line share one membership test, while the tree node is worked out
 * from the numbers alone.
 */
#include "battle/towers/TowerLine.h"

#include <algorithm>

namespace battle {
namespace {

constexpr int kBarracks = 5;
// The ids of a line the menus build; a map's own towers lie above them.
constexpr int kBuildableIds = 10;

int firstId(int wuxingId) {
    return 10001 + 10 * wuxingId;
}

bool isElement(int wuxingId) {
    return wuxingId >= 1 && wuxingId <= TowerLine::kElements;
}

// Whether `row` is one of the towers its element's line builds.
bool buildable(const ConfigProtobuf::TowerConfig& row) {
    // Id 10023 with element 2 gives 10023 - 10021 = 2 and passes; 10031 with element 2 gives 10
    // and fails.
    const int index = row.id() - firstId(row.wuxing());
    return isElement(row.wuxing()) && index >= 0 && index < kBuildableIds;
}

std::vector<int> upgradesOf(const TowerLine::Rows& rows, const ConfigProtobuf::TowerConfig& from) {
    std::vector<int> ids;
    for (const auto& entry : rows) {
        const ConfigProtobuf::TowerConfig& to = entry.value();
        // Several rows may sit one level higher, so a tower can branch into more than one upgrade.
        if (buildable(to) && to.wuxing() == from.wuxing() && to.level() == from.level() + 1) {
            ids.push_back(to.id());
        }
    }
    return ids;
}

} // namespace

std::optional<int> TowerLine::node(int id, int wuxingId) {
    const int index = id - firstId(wuxingId);
    if (!isElement(wuxingId) || index < 0) {
        return std::nullopt;
    }
    // For element 1, ids 10011, 10012 and 10013 give 0, 1 and 2, and 10014 is held at 2.
    return std::min(index, kLevels - 1);
}

std::map<int, std::vector<int>> TowerLine::upgradeTable(const Rows& rows) {
    std::map<int, std::vector<int>> table;
    for (const auto& entry : rows) {
        const ConfigProtobuf::TowerConfig& from = entry.value();
        if (!buildable(from)) {
            continue;
        }
        // A tower with no upgrade gets no key, so a lookup must allow for a missing entry.
        if (std::vector<int> ids = upgradesOf(rows, from); !ids.empty()) {
            table[from.id()] = std::move(ids);
        }
    }
    return table;
}

std::vector<const ConfigProtobuf::TowerConfig*> TowerLine::offers(const Rows& rows) {
    std::vector<const ConfigProtobuf::TowerConfig*> offered;
    for (int e = 1; e <= kElements; ++e) {
        const ConfigProtobuf::TowerConfig* row = rows.find(firstId(e));
        if (row != nullptr && row->wuxing() == e) {
            offered.push_back(row);
        }
    }
    return offered;
}

std::vector<int> TowerLine::flagLine(const Rows& rows) {
    std::vector<int> ids;
    for (const auto& entry : rows) {
        if (buildable(entry.value()) && entry.value().wuxing() == kBarracks) {
            ids.push_back(entry.value().id());
        }
    }
    return ids;
}

} // namespace battle
