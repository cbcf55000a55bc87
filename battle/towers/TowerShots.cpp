/*
 * Builds shots in two stages: aim takes an effect and loads it with target and damage, and launch
 * starts it. Anything that changes the shot must therefore happen in between, or before aim when
 * it changes the damage. Boost values are read from the global status on every call, so a change
 * takes effect from the next shot.
 */
#include "battle/towers/TowerShots.h"

#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/effects/EffectGuangShu.h"
#include "battle/effects/EffectLifeOver.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillRegistry.h"
#include "battle/skills/SkillSlot.h"
#include "data/BuffType.h"
#include "data/GameGlobalData.h"
#include "flow/GameControl.h"

namespace battle {

using data::BuffType;
using data::GameGlobalData;

void TowerShots::knockShot(GameEntity& tower, const std::string& path, engine::Vector3 at, float k,
                           double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                           const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    const auto shot = aim<BaseEffectGuangQiu>(path, at, damage, damageType, self, target);
    if (!shot) {
        return;
    }
    // Rolled only once a shot exists, so an empty pool uses up no draw, and set before launch so
    // the shot starts with its result.
    shot->back = knockbackRoll(tower.battle(), k);
    EffectLauncher::launch(shot, tower.battle());
}

void TowerShots::beam(GameEntity& tower, bool fatal, double damage, int damageType,
                      const std::shared_ptr<GameEntity>& self, const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    if (fatal) {
        // Raises the local `damage` by reference, so it has to run before the shot is loaded
        // below.
        fatalBlow(tower.battle(), target, damage);
    }
    fire<EffectGuangShu>(kEffectRoot + "jiguang.prefab", tower.getAttackStartPos().position(), damage,
                         damageType, self, target);
}

float TowerShots::knockbackChance() {
    return GameGlobalData::GetStatus(BuffType::knockbackPercentage);
}

bool TowerShots::knockbackRoll(BattleContext& battle, float k) {
    // The comparison is strict: with k = 0.25 a draw of 0.2 knocks back and 0.25 does not.
    return k > 0 && battle.random().value() < k;
}

bool TowerShots::fatalBlow(BattleContext& battle, const std::shared_ptr<GameEntity>& target, double& damage) {
    const float f = GameGlobalData::GetStatus(BuffType::FatalBlowPercentage);
    // A draw equal to the chance still succeeds here, unlike in knockbackRoll.
    if (f <= 0 || battle.random().value() > f) {
        return false;
    }
    damage = kFatalDamage;
    createJiSha(battle, target);
    return true;
}

void TowerShots::createJiSha(BattleContext& battle, const std::shared_ptr<GameEntity>& target) {
    // An absent or dead target gets no mark, but fatalBlow keeps the raised damage.
    if (!target || !target->alive()) {
        return;
    }
    const engine::Vector3 at = target->getHitPos().position() + engine::Vector3{0, 0, kJiShaOffset};
    EffectLifeOver::place(kJiShaPath, at, kJiShaFrames, battle);
}

float TowerShots::splashBonus(double damage) {
    const float s = GameGlobalData::GetStatus(BuffType::CannonballSplashDamage);
    // A status of 0.2 on a shot of 50 adds 10; zero or a negative status adds nothing.
    return s > 0 ? s * static_cast<float>(damage) : 0.0f;
}

double TowerShots::corrosionBonus(double damage) {
    const float v = GameGlobalData::GetStatus(BuffType::VenomCorrosionDamage);
    return v > 0 ? v * damage : 0.0;
}

void TowerShots::playSound(const std::string& name) {
    flow::GameControl::playSound(name, nullptr, 0);
}

std::shared_ptr<Skill> TowerShots::addSkill(GameEntity& tower, int skillId, int level) {
    // shared_from_this needs the tower to be owned by a shared_ptr already, so this cannot run
    // from a constructor.
    auto skill =
        SkillRegistry::make(skillId, level, std::static_pointer_cast<GameEntity>(tower.shared_from_this()));
    if (!skill || !tower.skills) {
        return nullptr;
    }
    // Switched off before the skill enters the slot, so the slot never holds it with automatic
    // release on.
    skill->isAutoRelease = false;
    tower.skills->AddSkill(skill);
    return skill;
}

void TowerShots::rallySummoner(GameEntity& tower, int index) {
    if (!tower.skills) {
        return;
    }
    if (const auto summoner = tower.skills->GetSkillByIndex(index)) {
        summoner->rallPointChange();
    }
}

} // namespace battle
