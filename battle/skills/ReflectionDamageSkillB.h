#pragma once

#include "battle/skills/Skill.h"

#include <memory>

namespace battle {

// The metal mending (1017): each metal unit its row searches gets ReflectionDamageSkillBBuff, one heal.
class ReflectionDamageSkillB final : public Skill {
public:
    // Searches metal units only; automatic release waits for the first purchase.
    ReflectionDamageSkillB(int id, int level, const std::shared_ptr<GameEntity>& release);

    void releaseBuff(const std::shared_ptr<GameEntity>& target) override;
};

} // namespace battle
