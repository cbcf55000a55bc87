/*
 * Keeps a table from template path to launcher, so soldier code can fire an effect without
 * including its type. Launchers must be added before an order for their path is fired.
 */
#include "battle/soldiers/SoldierEffects.h"

#include <spdlog/spdlog.h>

#include <set>

namespace battle {
namespace {

std::set<std::string>& loggedMissing() {
    static std::set<std::string> paths;
    return paths;
}

} // namespace

std::map<std::string, SoldierEffects::Launch>& SoldierEffects::launchers() {
    static std::map<std::string, Launch> registered;
    return registered;
}

void SoldierEffects::add(const std::string& path, Launch launch) {
    if (!launch) {
        spdlog::error("SoldierEffects::add({}): no launcher", path);
        return;
    }
    launchers().insert_or_assign(path, std::move(launch));
}

bool SoldierEffects::fire(const SoldierEffectOrder& order) {
    const auto found = launchers().find(order.path);
    if (found == launchers().end()) {
        // The set's insert reports true only for a new path, so a soldier attacking repeatedly
        // logs one warning.
        if (loggedMissing().insert(order.path).second) {
            spdlog::warn("SoldierEffects: no effect kind launches {}; the soldier delivers it itself",
                         order.path);
        }
        return false;
    }
    // A launcher's own refusal also comes back as false, but without a log.
    return found->second(order);
}

void SoldierEffects::reset() {
    launchers().clear();
    loggedMissing().clear();
}

} // namespace battle
