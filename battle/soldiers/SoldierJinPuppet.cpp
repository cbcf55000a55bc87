/*
 * Chooses on each idle step between melee and a ranged skill. An opponent beyond reach starts the
 * skill state through SetSkill1; SkillToTarget then looks up the skill at releaseSkillIndex and
 * createSkillEffect puts it on a shell. Closer opponents go to the inherited attackOrWalk.
 */
#include "battle/soldiers/SoldierJinPuppet.h"

#include "battle/effects/EffectJinPuppetPaoDan.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/monsters/Enemy.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillRegistry.h"
#include "battle/skills/SkillSlot.h"
#include "battle/units/SoldierAnimation.h"
#include "data/GameConst.h"

namespace battle {
namespace {

constexpr SoldierStats kStats{1002, 200, 10, 30, 4, 2, 24, 0.25f, 2.0f, 0, 0, 0.025f, 1, 0, false};

} // namespace

void SoldierJinPuppet::updateAttr() {
    applyStats(kStats);
}

void SoldierJinPuppet::updateSkill() {
    if (!skills) {
        return;
    }
    // Clearing first keeps the one skill at index 0, the index SetSkill1 selects, even if this
    // runs again.
    skills->Clear();
    if (const auto skill = SkillRegistry::make(kSkillId, 1, selfSoldier())) {
        skill->isAutoRelease = false;
        skills->AddSkill(skill);
    }
}

bool SoldierJinPuppet::canReleaseSkill() const {
    const auto opponent = target.live();
    // Strictly greater: an opponent exactly at reach is fought hand to hand.
    return opponent && distanceTo(*opponent) > reachOf(*opponent);
}

void SoldierJinPuppet::idleHandler() {
    // It holds on to a live target and does not look for a better one.
    if (TargetisDead()) {
        target = Soldier::FindTarget();
    }
    const auto opponent = target.live();
    if (!opponent) {
        return;
    }
    if (canReleaseSkill()) {
        SetSkill1();
        return;
    }
    // Only a monster without a live target of its own is blocked, so one already engaged with
    // another unit is not pulled away. A target that is not an Enemy skips this and is still
    // attacked.
    if (const auto monster = std::dynamic_pointer_cast<Enemy>(opponent);
        monster && !monster->target.isLive()) {
        monster->Block(selfSoldier());
    }
    attackOrWalk(*opponent);
}

void SoldierJinPuppet::SetSkill1() {
    // The index and both timings are set before the state changes, so the skill state starts with
    // this cycle's values.
    releaseSkillIndex = 0;
    skillAttackInterval = kSkillAttackInterval;
    skillAttackTime = kSkillAttackTime;
    if (const auto clips = std::dynamic_pointer_cast<SoldierAnimation>(_animation)) {
        clips->playSkill1();
    }
    ChangeState(data::GameConst::EntityState_Skill);
}

void SoldierJinPuppet::SkillToTarget() {
    // No skill at the index releases nothing, quietly: the cycle still runs.
    if (releaseSkillIndex < 0 || !skills ||
        static_cast<std::size_t>(releaseSkillIndex) >= skills->skills().size()) {
        return;
    }
    const auto skill = skills->GetSkillByIndex(releaseSkillIndex);
    if (!skill) {
        return;
    }
    // The target was live when the cycle began but may have died during the wind-up, so it is
    // checked again before a shell is spent.
    if (TargetisDead()) {
        SetIdel();
        return;
    }
    createSkillEffect(skill, selfSoldier(), target.live());
}

void SoldierJinPuppet::createSkillEffect(const std::shared_ptr<Skill>& s,
                                         const std::shared_ptr<GameEntity>& self,
                                         const std::shared_ptr<GameEntity>& opponent) {
    if (!s || !self) {
        return;
    }
    const auto shell =
        EffectLauncher::take<EffectJinPuppetPaoDan>(kShellPath, self->getAttackStartPos().position());
    if (!shell) {
        // Without the shell's template the skill is released where it would have landed, at once.
        s->ReleaseSkill();
        return;
    }
    // The shell carries the skill with it, so the release happens at the end of the flight and not
    // here.
    shell->enemy = opponent;
    shell->path = kShellPath;
    shell->self = self;
    shell->releaseSkill = s;
    EffectLauncher::launch(shell, self->battle());
}

} // namespace battle
