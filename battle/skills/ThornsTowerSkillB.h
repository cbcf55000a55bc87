#pragma once

#include "battle/skills/Skill.h"

#include <memory>

namespace battle {

// The thorn tower's mending (1020): each unit its row searches gets ThornsTowerSkillBBuff.
class ThornsTowerSkillB final : public Skill {
public:
    ThornsTowerSkillB(int id, int level, const std::shared_ptr<GameEntity>& release);

    void releaseBuff(const std::shared_ptr<GameEntity>& target) override;
};

} // namespace battle
