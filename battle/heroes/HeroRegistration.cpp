/*
 * Makes the hero kinds, their planning agent and their actions known by name, so that templates
 * can refer to them. Units go through addUnitType and the planning parts straight into the
 * component registry.
 */
#include "battle/heroes/HeroRegistration.h"

#include "battle/BattleTypes.h"
#include "battle/heroes/HeroCaptainTen.h"
#include "battle/heroes/HeroGoapAgent.h"
#include "battle/heroes/HeroHuoLing.h"
#include "battle/heroes/HeroJinLing.h"
#include "battle/heroes/HeroMuLing.h"
#include "battle/heroes/HeroShuiLing.h"
#include "battle/heroes/HeroTuLing.h"
#include "battle/heroes/actions/HeroActions.h"

namespace battle {

void registerHeroTypes() {
    using engine::ComponentRegistry;
    // The kinds fix their numbers in code; a template gives them only their anchors.
    addUnitType<HeroCaptainTen>("HeroCaptainTen");
    addUnitType<HeroJinLing>("HeroJinLing");
    addUnitType<HeroMuLing>("HeroMuLing");
    addUnitType<HeroShuiLing>("HeroShuiLing");
    addUnitType<HeroHuoLing>("HeroHuoLing");
    addUnitType<HeroTuLing>("HeroTuLing");
    ComponentRegistry::add<HeroGoapAgent>("HeroGoapAgent");
    // The actions are components of their own: at run time they find their hero through heroOf(),
    // which looks on the object they are given, so that object must carry a Hero as well.
    ComponentRegistry::add<FindEnemyAction>("FindEnemyAction");
    ComponentRegistry::add<AttackEnemyAction>("AttackEnemyAction");
    ComponentRegistry::add<MoveToPosAction>("MoveToPosAction");
    ComponentRegistry::add<IdleAction>("IdleAction");
    ComponentRegistry::add<HeroCaptainTenTalentSummonAction>("HeroCaptainTenTalentSummonAction");
    ComponentRegistry::add<HeroCaptainTenAssaultAction>("HeroCaptainTenAssaultAction");
}

} // namespace battle
