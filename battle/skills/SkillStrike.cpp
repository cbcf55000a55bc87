#include "battle/skills/SkillStrike.h"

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
    thorn->attackCallBack = skill.callback(&Skill::SingleAttack);
    EffectLauncher::launch(thorn, skill.battle());
}

void SkillStrike::throwThorns(Skill& skill, const std::vector<UnitRef<GameEntity>>& at) {
    const auto from = owner(skill);
    if (!from) {
        return;
    }
    const engine::Vector3 start = from->getAttackStartPos().position();
    for (const auto& entry : at) {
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

} // namespace battle
