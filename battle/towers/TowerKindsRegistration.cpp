/*
 * Ties each type name to a C++ class and to a function that copies a template's properties into a
 * new instance. Kinds with the same extra properties share a helper, and the rest register with a
 * lambda of their own. Only path strings are stored here, and no object is looked up. The names
 * are plain keys that nothing ties to the class names, so renaming a class leaves its key as it
 * was.
 */
#include "battle/towers/TowerKindsRegistration.h"

#include "battle/BattleTypes.h"
#include "battle/skills/GatlingTowerSkillA.h"
#include "battle/skills/SkillRegistry.h"
#include "battle/towers/AcidTower.h"
#include "battle/towers/ArrowTower.h"
#include "battle/towers/AttackPos.h"
#include "battle/towers/BeamTower.h"
#include "battle/towers/BlackTower.h"
#include "battle/towers/BlackWaterTower.h"
#include "battle/towers/CannonTower.h"
#include "battle/towers/FeiJianTower.h"
#include "battle/towers/FlamesTower.h"
#include "battle/towers/GatlingTower.h"
#include "battle/towers/HolyWaterTower.h"
#include "battle/towers/IceTower.h"
#include "battle/towers/IcemanTower.h"
#include "battle/towers/JinPuppetTower.h"
#include "battle/towers/MissileTower.h"
#include "battle/towers/MusketeerTower.h"
#include "battle/towers/ReflectionDamageTower.h"
#include "battle/towers/ThornsTower.h"
#include "battle/towers/VineTower.h"
#include "battle/towers/WhiteTower.h"
#include "battle/towers/WizardTower.h"
#include "battle/units/BeamTowerAnimation.h"
#include "battle/units/TowerUnitAnimation.h"

namespace battle {
namespace {

using engine::ComponentRegistry;
using engine::PropertyReader;

// The turret kinds add "ma" (the flip-book's path) and "ap" (the muzzle points' path).
template <class T>
void addTurretType(const std::string& typeName, void (*more)(T&, const PropertyReader&) = nullptr) {
    // `more` is captured by value as a plain function pointer, so the stored reader can still call
    // it after this function returns. It runs last, when the common properties and both paths are
    // already set.
    ComponentRegistry::add<T>(typeName, [more](T& tower, const PropertyReader& p) {
        applyTowerProperties(tower, p);
        tower.maPath = p.text("ma");
        tower.apPath = p.text("ap");
        if (more != nullptr) {
            more(tower, p);
        }
    });
}

// The double-shot kinds add their parts and their two muzzles.
template <class T>
void addDoubleShotType(const std::string& typeName) {
    // ComponentRegistry::add is used directly, so the reader must call applyTowerProperties
    // itself; without that call the properties common to all towers would stay unread.
    ComponentRegistry::add<T>(typeName, [](T& tower, const PropertyReader& p) {
        applyTowerProperties(tower, p);
        tower.arrowTransform1Path = p.text("arrowTransform1");
        tower.arrowTransform2Path = p.text("arrowTransform2");
        tower.attackStartPos1Path = p.text("attackStartPos1");
        tower.attackStartPos2Path = p.text("attackStartPos2");
    });
}

} // namespace

void registerTowerKinds() {
    // These three components skip applyTowerProperties, and each reads a single property of its
    // own.
    ComponentRegistry::add<AttackPos>(
        "AttackPos", [](AttackPos& ap, const PropertyReader& p) { ap.posPaths = p.texts("pos"); });
    ComponentRegistry::add<TowerUnitAnimation>(
        "TowerUnitAnimation",
        [](TowerUnitAnimation& a, const PropertyReader& p) { a.attackMAPath = p.text("attackMA"); });
    ComponentRegistry::add<BeamTowerAnimation>(
        "BeamTowerAnimation",
        [](BeamTowerAnimation& a, const PropertyReader& p) { a.maPath = p.text("ma"); });

    // Kinds without extra properties here. One that gains a template path needs a reader like
    // those further down, or the path stays unread.
    addTowerType<AcidTower>("AcidTower");
    addTowerType<ArrowTower>("ArrowTower");
    addTowerType<BeamTower>("BeamTower");
    addTowerType<BlackTower>("BlackTower");
    addTowerType<CannonTower>("CannonTower");
    addTowerType<HolyWaterTower>("HolyWaterTower");
    addTowerType<IcemanTower>("IcemanTower");
    addTowerType<IceTower>("IceTower");
    addTowerType<JinPuppetTower>("JinPuppetTower");
    addTowerType<ReflectionDamageTower>("ReflectionDamageTower");
    addTowerType<WhiteTower>("WhiteTower");
    addTurretType<BlackWaterTower>("BlackWaterTower");
    addTurretType<FlamesTower>("FlamesTower");
    addTurretType<GatlingTower>("GatlingTower");
    addTurretType<WizardTower>("WizardTower");
    // The lambda captures nothing, which lets it convert to the function pointer that `more`
    // expects; one with a capture would not compile.
    addTurretType<MissileTower>("MissileTower", [](MissileTower& tower, const PropertyReader& p) {
        tower.missileAttackPosPaths = p.texts("missileAttackPos");
    });
    addDoubleShotType<MusketeerTower>("MusketeerTower");
    addDoubleShotType<VineTower>("VineTower");
    // One arrow part and no muzzle paths, so the double-shot helper, which reads two of each, does
    // not fit.
    ComponentRegistry::add<ThornsTower>("ThornsTower", [](ThornsTower& tower, const PropertyReader& p) {
        applyTowerProperties(tower, p);
        tower.arrowTransformPath = p.text("arrowTransform");
    });
    // The points come as one list instead of a fixed pair of named paths.
    ComponentRegistry::add<FeiJianTower>("FeiJianTower", [](FeiJianTower& tower, const PropertyReader& p) {
        applyTowerProperties(tower, p);
        tower.attackPosPaths = p.texts("attackPos");
    });

    // Each call builds a new skill for the given level and owner. TowerShots::addSkill finds the
    // skill through this id and would return null without the entry.
    SkillRegistry::add(GatlingTowerSkillA::kId, [](int level, const std::shared_ptr<GameEntity>& owner) {
        return std::make_shared<GatlingTowerSkillA>(level, owner);
    });
}

} // namespace battle
