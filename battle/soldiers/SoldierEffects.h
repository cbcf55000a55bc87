#pragma once

#include "engine/math/Vector3.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace battle {

class GameEntity;
class Skill;

// What a soldier kind hands to an effect it fires whose kind lives with the effect families:
// the ice soldier's icicle, the healer's heal, the metal puppet's shell.
struct SoldierEffectOrder {
    // The template, also the pool key.
    std::string path;
    // Where the effect starts.
    engine::Vector3 at;
    std::shared_ptr<GameEntity> self;
    std::shared_ptr<GameEntity> target;
    // The damage, or the hit points a heal gives.
    double amount = 0;
    int damageType = 0;
    // The skill a shell releases when it lands; null for the others.
    std::shared_ptr<Skill> skill;
};

// The seam between the soldier kinds and those effect kinds: each effect kind registers how it
// takes, fills and launches its template for an order, by template path, from the battle
// registration. Static; tests reset it.
class SoldierEffects final {
public:
    // True when the effect was launched.
    using Launch = std::function<bool(const SoldierEffectOrder&)>;

    SoldierEffects() = delete;

    // A second launcher for a path replaces the first; an empty one is refused (logged).
    static void add(const std::string& path, Launch launch);
    // False, logged once per path, when no effect kind registered for the order's path; the
    // kind then delivers the order itself.
    static bool fire(const SoldierEffectOrder& order);
    static void reset();

private:
    static std::map<std::string, Launch>& launchers();
};

} // namespace battle
