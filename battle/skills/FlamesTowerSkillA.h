#pragma once

#include "battle/skills/Skill.h"

#include <memory>

namespace battle {

// The flame pool (1029): no strike of its own; a FlamesTowerSkillABuff on the tower's own slot burns the
// monsters around where the first target stood. A later release replaces the running pool. The pool's damage
// is the row's AttackRange, which is also the search radius.
class FlamesTowerSkillA final : public Skill {
public:
    static constexpr int kPoolFrames = 300;
    static constexpr int kPoolInterval = 30;

    FlamesTowerSkillA(int id, int level, const std::shared_ptr<GameEntity>& release);

    void BeforeAttack() override;
};

} // namespace battle
