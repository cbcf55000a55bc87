#pragma once

#include "battle/skills/Skill.h"

#include <memory>

namespace battle {

// The acid pool (1030): no strike of its own; an AcidTowerSkillABuff on the tower's own slot burns and slows
// the monsters around where the first target stood. A later release replaces the running pool. The pool's
// damage is the row's AttackRange, which is also the search radius.
class AcidTowerSkillA final : public Skill {
public:
    static constexpr int kPoolFrames = 300;
    static constexpr int kPoolInterval = 30;

    AcidTowerSkillA(int id, int level, const std::shared_ptr<GameEntity>& release);

    void BeforeAttack() override;
};

} // namespace battle
