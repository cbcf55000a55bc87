#pragma once

#include "battle/soldiers/Soldier.h"

#include <memory>
#include <string>

namespace battle {

class Skill;

// The metal puppet a metal tower's skill summons: it holds on to one live target, fights it
// hand to hand within its reach and, beyond it, stands still and fires shells that release its
// skill 1013.
class SoldierJinPuppet final : public Soldier {
public:
    static inline const std::string kShellPath = "assets/gamelogic/res/prefab/effect/jinPuppetPaoDan.prefab";
    static constexpr int kSkillId = 1013;
    static constexpr int kSkillAttackInterval = 44;
    static constexpr int kSkillAttackTime = 20;

    void updateAttr() override;
    // Only its skill 1013 at level 1, released by the shell rather than by itself; none while
    // the skill kind is not registered.
    void updateSkill() override;
    void idleHandler() override;
    // The shell at the live target; a dead or gone one ends the skill state.
    void SkillToTarget() override;

    // The shell from the attack start point; it releases `s` when its flight ends.
    void createSkillEffect(const std::shared_ptr<Skill>& s, const std::shared_ptr<GameEntity>& self,
                           const std::shared_ptr<GameEntity>& target);
    // The skill cycle of the shell and its clip.
    void SetSkill1();
    // The target stands beyond the reach.
    bool canReleaseSkill() const;
};

} // namespace battle
