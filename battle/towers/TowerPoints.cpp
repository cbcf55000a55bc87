/*
 * Turns template paths into weak references once, then resolves one by index at the time of a
 * shot. A missing point moves the shot's origin instead of stopping it.
 */
#include "battle/towers/TowerPoints.h"

#include "battle/units/GameEntity.h"
#include "battle/units/TemplateAnchor.h"

#include <spdlog/spdlog.h>

#include <set>
#include <string>

namespace battle {

PointList findPoints(const engine::Component& owner, const std::vector<std::string>& paths) {
    PointList points;
    points.reserve(paths.size());
    for (const auto& path : paths) {
        // Empty results are kept so that an index into the points still matches the same index in
        // `paths`.
        points.push_back(findBelow(owner, path));
    }
    return points;
}

engine::Vector3 pointOrStart(const PointList& points, int index, GameEntity& unit, const char* listName) {
    if (index >= 0 && static_cast<std::size_t>(index) < points.size()) {
        if (const auto point = points[static_cast<std::size_t>(index)].lock()) {
            return point->transform().position();
        }
    }
    // A template is its object's name and its row.
    logOncePerKey(unit.gameObject().name() + "#" + std::to_string(unit.id) + "/" + listName,
                  fmt::format("{} (unit {}): no {}[{}] among {} points; shooting from its attack start",
                              unit.gameObject().name(), unit.id, listName, index, points.size()));
    return unit.getAttackStartPos().position();
}

void logOncePerKey(const std::string& key, const std::string& message) {
    static std::set<std::string> seen;
    if (seen.insert(key).second) {
        spdlog::warn("{}", message);
    }
}

} // namespace battle
