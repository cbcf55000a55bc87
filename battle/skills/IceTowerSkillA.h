#pragma once

#include "battle/skills/Skill.h"

#include <memory>
#include <string>

namespace battle {

// The blizzard (1025): an ice field where the first target stands, then the damage and the ice slow,
// IceTowerSkillABuff, on every target and on every unit around the first.
class IceTowerSkillA final : public Skill {
public:
    static inline const std::string kPath =
        "assets/gamelogic/res/prefab/effect/towerEffect/bingxuejianglin.prefab";
    static constexpr int kMarkFrames = 30;

    IceTowerSkillA(int id, int level, const std::shared_ptr<GameEntity>& release);

    void BeforeAttack() override;
    void releaseBuff(const std::shared_ptr<GameEntity>& target) override;
};

} // namespace battle
