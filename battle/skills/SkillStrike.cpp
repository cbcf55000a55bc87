/*
 * Turns a skill's targets into effects and buffs. Thorns and swords carry SingleAttack as a
 * callback, so their damage is drawn at the hit and not at the throw; strikeAround strikes at
 * once, and placePool leaves the striking to a buff. The effect helpers follow one order: take
 * from EffectLauncher, stop on null, fill in the fields, launch.
 */
#include "battle/skills/SkillStrike.h"

#include "battle/buffs/GroundPoolBuff.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectFeiJian.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectThornsSkillA.h"
#include "battle/skills/Skill.h"

namespace battle {

std::shared_ptr<GameEntity> SkillStrike::owner(const Skill& skill) {
    return skill.release.get();
}

void SkillStrike::throwThorn(Skill& skill, engine::Vector3 from, const std::shared_ptr<GameEntity>& target) {
    const auto thorn = EffectLauncher::take<EffectThornsSkillA>(kThornPath, from);
    if (!thorn) {
        return;
    }
    thorn->path = kThornPath;
    thorn->delayFrame = 0;
    thorn->self = owner(skill);
    thorn->target = target;
    // SingleAttack is virtual, so a kind's override is what runs through this pointer.
    thorn->attackCallBack = skill.callback(&Skill::SingleAttack);
    EffectLauncher::launch(thorn, skill.battle());
}

void SkillStrike::throwThorns(Skill& skill, const std::vector<UnitRef<GameEntity>>& at) {
    const auto from = owner(skill);
    if (!from) {
        return;
    }
    // Read once, so the whole volley leaves from the same point.
    const engine::Vector3 start = from->getAttackStartPos().position();
    for (const auto& entry : at) {
        // A unit gone since the search is passed over and the rest still get their thorns.
        if (const auto unit = entry.get()) {
            throwThorn(skill, start, unit);
        }
    }
}

void SkillStrike::flySword(Skill& skill, engine::Vector3 from, const std::shared_ptr<GameEntity>& target,
                           int delayFrame) {
    const auto sword = EffectLauncher::take<EffectFeiJian>(kSwordPath, from);
    if (!sword) {
        return;
    }
    // A quarter turn about the x axis.
    sword->transform().setRotation(engine::Quaternion::AngleAxis(90, engine::Vector3::right()));
    sword->path = kSwordPath;
    sword->delayFrame = delayFrame;
    sword->self = owner(skill);
    sword->target = target;
    sword->attackCallBack = skill.callback(&Skill::SingleAttack);
    EffectLauncher::launch(sword, skill.battle());
}

void SkillStrike::markUnit(const Skill& skill, const std::string& path, int totalFrame,
                           const std::shared_ptr<GameEntity>& on) {
    if (!on) {
        return;
    }
    const auto mark = EffectLauncher::take<BaseEffect>(path, on->transform().position());
    if (!mark) {
        return;
    }
    mark->path = path;
    mark->delayFrame = 0;
    mark->TotalFrame(totalFrame);
    mark->self = owner(skill);
    mark->target = on;
    EffectLauncher::launch(mark, skill.battle());
}

void SkillStrike::strikeAround(Skill& skill, const std::string& path, int markFrames) {
    const auto first = skill.targets.empty() ? nullptr : skill.targets.front().get();
    if (!first) {
        return;
    }
    // Taken before the strikes: the first target may die of them.
    const engine::Vector3 at = first->transform().position();
    // Placed before the strike, while the target's position can still be read.
    markUnit(skill, path, markFrames, first);
    skill.AttackTarget();
    // The first target lies in its own area, so it is struck twice.
    skill.findAttackAreaTarget(at);
    // Damage is drawn anew here, so the first target's two hits may differ. A target killed by the
    // first strike is passed over in SingleAttack.
    skill.AttackAreaTarget();
}

void SkillStrike::placePool(Skill& skill, const std::shared_ptr<GroundPoolBuff>& pool, int duration,
                            int interval) {
    const auto tower = owner(skill);
    const auto first = skill.targets.empty() ? nullptr : skill.targets.front().get();
    // Checked before anything is written, so a refused pool stays as the caller made it.
    if (!pool || !tower || !tower->buffs || !first) {
        return;
    }
    pool->duration = duration;
    pool->attackIntervalFrame = interval;
    // A weak reference, so a pool lying on the ground does not keep its skill alive.
    pool->skill = skill.weak_from_this();
    pool->self = tower;
    // The tower is both source and target; where the pool lies is told by position alone.
    pool->target = tower;
    pool->level = skill.level;
    pool->position = first->transform().position();
    // Added last, when the slot can receive a fully set buff.
    tower->buffs->AddBuff(pool);
}

} // namespace battle
