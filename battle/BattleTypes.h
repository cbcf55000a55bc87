#pragma once

#include "engine/assets/ComponentRegistry.h"

#include <string>

namespace battle {

class GameEntity;
class Tower;

// Registers every battle component type (units, unit animation, bars, effects, and the
// animator, clip player and sprite renderer their templates use) with the template registry,
// and fills the data layer's factory tables. Called once at start-up, where the screens
// register theirs.
void registerBattleTypes();

// Applies the properties every unit template may give: "id", "WuXingID", "attackInterval",
// "attackTime", "attackDodgeTime", "attackRange", "findTargetRange", "bodySize", "defense",
// "magicDefense", "dodge", "minAttack", "maxAttack", "maxHp", "hp" (maxHp when absent),
// "speed", "isFlying", "invisibility", and the anchors "AttackStartPos" and "HitPos" (paths
// of objects below the unit).
void applyUnitProperties(GameEntity& unit, const engine::PropertyReader& properties);

// Applies the unit properties and those every tower template may give: "FieldOfViewTransform"
// (the path of the range view below the tower), "findFly", "DamageType", "attackSound" and
// "attackEffect" (the shot's template).
void applyTowerProperties(Tower& tower, const engine::PropertyReader& properties);

// Registers the unit kind T under `typeName` with the unit properties.
template <class T>
void addUnitType(const std::string& typeName) {
    engine::ComponentRegistry::add<T>(
        typeName, [](T& unit, const engine::PropertyReader& p) { applyUnitProperties(unit, p); });
}

// Registers the tower kind T under `typeName` with the tower properties.
template <class T>
void addTowerType(const std::string& typeName) {
    engine::ComponentRegistry::add<T>(
        typeName, [](T& tower, const engine::PropertyReader& p) { applyTowerProperties(tower, p); });
}

} // namespace battle
