/*
 * Sets up an elemental spirit from its HeroLingStats and supplies its planning goals and its
 * attack. Init() colours the halo, then computes the attributes and releases the talent skill
 * before handing the speed to the move agent. In battle, createGoalState() tells the planner what
 * to aim for, and createAttackEffect() either launches a homing shot or leaves the hit to Hero.
 */
#include "battle/heroes/HeroLing.h"

#include "battle/BattleContext.h"
#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/skills/HeroWuXingSkill.h"
#include "battle/skills/SkillSlot.h"
#include "battle/units/TemplateAnchor.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "flow/Level.h"
#include "flow/level/MoveAgent.h"

#include <spdlog/spdlog.h>

namespace battle {

void HeroLing::Init() {
    id = stats.id;
    if (const auto halo = findBelow(*this, "guangquan").lock()) {
        guangquan = halo->getComponent<engine::MeshRenderer>();
    }
    if (guangquan) {
        guangquan->baseColorOverride = stats.halo;
    } else {
        spdlog::warn("{}: no halo \"guangquan\" to colour", gameObject().name());
    }
    // Must be set before updateSkill(), which copies it into the talent as the element to look
    // for.
    WuXingID = stats.element;
    updateAttr();
    updateSkill();
    standReady();
    if (agent) {
        agent->speed = speed();
    }
    SetIdel();
}

// Each call also refills the hit points. With a star factor of 2 and hpBase 300, maxHp is 320 and
// the attack runs from 36 to 56.
void HeroLing::updateAttr() {
    const float b = starFactor();
    maxHp = 10.0f * b + stats.hpBase;
    setHp(maxHp);
    minAttack = 3.0f * b + 30.0f;
    maxAttack = 3.0f * b + 50.0f;
    defense = stats.defense;
    magicDefense = stats.magicDefense;
    dodge = 0;
    setAttackTiming(stats.attackInterval);
    attackRange = 4.0f;
    findTargetRange = 4.0f;
    setSpeed(battle().random().range(0.04f, 0.06f));
    standReady();
}

void HeroLing::updateSkill() {
    if (!skills) {
        return;
    }
    skills->Clear();
    auto talent = std::make_shared<HeroWuXingSkill>(stats.skillId, 1, selfHero());
    talent->findWuXingType = WuXingID;
    skills->AddSkill(talent);
    talent->ReleaseSkill();
}

// Rebuilt from scratch on each call. "idle" is always wanted, while the walk and the kill are
// added only when an order is pending or enemies are present.
library::Facts HeroLing::createGoalState() {
    _goal.clear();
    if (walkPending()) {
        _goal.set(kMoveToPos, false);
    }
    if (const auto lvl = runningLevel(); lvl && !lvl->GetEnemies().empty()) {
        _goal.set("killEnemy", true);
    }
    _goal.set("idle", true);
    return _goal;
}

void HeroLing::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                  const std::shared_ptr<GameEntity>& opponent) {
    if (!stats.shoots) {
        Hero::createAttackEffect(damage, damageType, self, opponent);
        return;
    }
    if (!self || !opponent) {
        return;
    }
    const auto shot =
        EffectLauncher::take<BaseEffectGuangQiu>(kShotPath, self->getAttackStartPos().position());
    if (!shot) {
        return;
    }
    // The shot carries the damage and both units with it, so they are filled in before launch.
    shot->enemy = opponent;
    shot->path = kShotPath;
    shot->self = self;
    shot->damage = damage;
    shot->damageType = damageType;
    EffectLauncher::launch(shot, self->battle());
}

} // namespace battle
