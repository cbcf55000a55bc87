#pragma once

#include "battle/skills/Skill.h"
#include "battle/units/UnitRef.h"

#include <memory>
#include <string>

namespace battle {

class MissileTower;

// The missile salvo (1031): `level` missiles from the tower's launch points, 10 steps apart,
// dealt out over the targets in turn, each carrying its own roll; the level is also the number
// of targets.
class MissileTowerSkillA final : public Skill {
public:
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/towerEffect/daodan.prefab";
    static constexpr int kDelaySteps = 10;

    MissileTowerSkillA(int id, int level, const std::shared_ptr<GameEntity>& release);

    int getFindTargetCount() override { return level; }
    void BeforeAttack() override;

    // The owning tower, for its launch points.
    UnitRef<MissileTower> missileTower;
};

} // namespace battle
