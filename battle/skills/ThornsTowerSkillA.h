#pragma once

#include "battle/skills/Skill.h"

#include <memory>

namespace battle {

// The thorn burst (1019): a thorn at each target; a target a thorn reaches takes the damage then
// and wears the thorn ring, ThornsTowerSkillABuff.
class ThornsTowerSkillA final : public Skill {
public:
    ThornsTowerSkillA(int id, int level, const std::shared_ptr<GameEntity>& release);

    void BeforeAttack() override;
    void releaseBuff(const std::shared_ptr<GameEntity>& target) override;
};

} // namespace battle
