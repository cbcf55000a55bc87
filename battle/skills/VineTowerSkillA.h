#pragma once

#include "battle/skills/Skill.h"

#include <memory>
#include <string>

namespace battle {

// The entangling vines (1021): a vine field where the first target stands, then the damage and the vines'
// hold, VineTowerSkillASpeedDebuf, on every target and on every unit around the first; never on flyers.
class VineTowerSkillA final : public Skill {
public:
    static inline const std::string kPath =
        "assets/gamelogic/res/prefab/effect/towerEffect/tengmanchanrao.prefab";
    static constexpr int kMarkFrames = 300;

    VineTowerSkillA(int id, int level, const std::shared_ptr<GameEntity>& release);

    void BeforeAttack() override;
    void releaseBuff(const std::shared_ptr<GameEntity>& target) override;
};

} // namespace battle
