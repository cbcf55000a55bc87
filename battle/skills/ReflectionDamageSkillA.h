#pragma once

#include "battle/skills/Skill.h"

#include <memory>

namespace battle {

// The blade armour (1016): each metal unit its row searches gets ReflectionDamageSkillABuff until the next
// release.
class ReflectionDamageSkillA final : public Skill {
public:
    // Searches metal units only; automatic release waits for the first purchase.
    ReflectionDamageSkillA(int id, int level, const std::shared_ptr<GameEntity>& release);

    void releaseBuff(const std::shared_ptr<GameEntity>& target) override;
};

} // namespace battle
