#pragma once

#include "battle/skills/Skill.h"
#include "battle/units/UnitRef.h"

#include <memory>
#include <vector>

namespace battle {

// The scatter shot (1024): a thorn at the first target and one at every unit around it, so the
// first target, in its own area, takes two.
class MusketeerTowerSkillB final : public Skill {
public:
    MusketeerTowerSkillB(int id, int level, const std::shared_ptr<GameEntity>& release);

    void BeforeAttack() override;

    // The units struck by the last release, the first target first.
    std::vector<UnitRef<GameEntity>> temp;
};

} // namespace battle
