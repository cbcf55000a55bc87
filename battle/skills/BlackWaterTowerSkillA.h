#pragma once

#include "battle/skills/Skill.h"

#include <memory>
#include <string>

namespace battle {

// The black water (1026): the corrosion mark over the first target, then the damage and
// BlackWaterTowerSkillABuff on every target.
class BlackWaterTowerSkillA final : public Skill {
public:
    static inline const std::string kPath =
        "assets/gamelogic/res/prefab/effect/towerEffect/heishuifushi.prefab";
    static constexpr int kMarkFrames = 300;

    BlackWaterTowerSkillA(int id, int level, const std::shared_ptr<GameEntity>& release);

    void BeforeAttack() override;
    void releaseBuff(const std::shared_ptr<GameEntity>& target) override;
};

} // namespace battle
