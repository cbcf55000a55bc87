/*
 * Ties each class to the string name under which the template registry knows it. Towers go through
 * addTowerType and soldiers through addSoldierType, which adds a property reader shared by all
 * soldier kinds; the timer and the flag are added by name alone.
 */
#include "battle/soldiers/BarracksRegistration.h"

#include "battle/BattleTypes.h"
#include "battle/soldiers/ArmyFlag.h"
#include "battle/soldiers/Soldier.h"
#include "battle/soldiers/SoldierBingRen.h"
#include "battle/soldiers/SoldierGuard.h"
#include "battle/soldiers/SoldierJinPuppet.h"
#include "battle/soldiers/SoldierLifeTimer.h"
#include "battle/soldiers/SoldierMoFaShi.h"
#include "battle/soldiers/SoldierShengJianShi.h"
#include "battle/soldiers/SoldierShuShi.h"
#include "battle/soldiers/SoldierShuYao.h"
#include "battle/soldiers/SoldierYeManRen.h"
#include "battle/soldiers/SoldierZhanShi.h"
#include "battle/towers/BarbarianTower.h"
#include "battle/towers/MagicianTower.h"
#include "battle/towers/PaladinTower.h"
#include "battle/towers/TuTower.h"
#include "battle/towers/WarlockTower.h"

namespace battle {
namespace {

using engine::ComponentRegistry;
using engine::PropertyReader;

// The unit properties, and the level the plain soldier's attributes grow with. The kinds fix
// their numbers in code, so a template gives them only its anchors.
template <class T>
void addSoldierType(const std::string& typeName) {
    // The reader is instantiated per kind, so `soldier` has its concrete type T, and the shared
    // unit properties are applied before the soldier's own.
    ComponentRegistry::add<T>(typeName, [](T& soldier, const PropertyReader& p) {
        applyUnitProperties(soldier, p);
        // The present value is the fallback, so a template without a level leaves the soldier's as
        // it was.
        soldier.level = p.integer("level", soldier.level);
    });
}

} // namespace

void registerBarracksTypes() {
    addTowerType<TuTower>("TuTower");
    addTowerType<BarbarianTower>("BarbarianTower");
    addTowerType<MagicianTower>("MagicianTower");
    addTowerType<PaladinTower>("PaladinTower");
    addTowerType<WarlockTower>("WarlockTower");
    // A new kind needs its own line here. The compiler checks the class but not the string, so the
    // two must be kept in step by hand.
    addSoldierType<Soldier>("Soldier");
    addSoldierType<SoldierBingRen>("SoldierBingRen");
    addSoldierType<SoldierJinPuppet>("SoldierJinPuppet");
    addSoldierType<SoldierShuYao>("SoldierShuYao");
    addSoldierType<SoldierZhanShi>("SoldierZhanShi");
    addSoldierType<SoldierYeManRen>("SoldierYeManRen");
    addSoldierType<SoldierShengJianShi>("SoldierShengJianShi");
    addSoldierType<SoldierMoFaShi>("SoldierMoFaShi");
    addSoldierType<SoldierShuShi>("SoldierShuShi");
    addSoldierType<SoldierGuard>("SoldierGuard");
    // These two get no reader, so this registration takes no template properties for them.
    ComponentRegistry::add<SoldierLifeTimer>("SoldierLifeTimer");
    ComponentRegistry::add<ArmyFlag>("ArmyFlag");
}

} // namespace battle
