#pragma once

#include "battle/skills/Skill.h"

#include <memory>

namespace battle {

// The deadly shot (1023): a thorn at each target; a target a thorn reaches takes the damage
// and, with a chance of fatalBlowRate, a blow of its whole health that ignores defence and
// dodging.
class MusketeerTowerSkillA final : public Skill {
public:
    MusketeerTowerSkillA(int id, int level, const std::shared_ptr<GameEntity>& release);

    void BeforeAttack() override;
    // The fatal blow: one draw from the battle's stream, strictly below fatalBlowRate.
    void releaseBuff(const std::shared_ptr<GameEntity>& target) override;

    float fatalBlowRate = 0.15f;
};

} // namespace battle
