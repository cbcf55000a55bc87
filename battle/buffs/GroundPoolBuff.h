#pragma once

#include "battle/buffs/Buff.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace battle {

// A ground pool a tower skill leaves on its own tower's slot (so a second release replaces it
// and the tower's removal ends it): at its start and at every tick it strikes each live monster
// within the skill's AttackArea of `position`. Its damage is the skill's getAttackRange(), the
// configured AttackRange, read once at the start. The flame and acid pools.
class GroundPoolBuff : public Buff {
public:
    using Buff::Buff;

    // Reads the skill, shows the pool at `position` and strikes once at once.
    void run() override;
    // The search, then a strike on each monster found.
    void UpdateEffect() override;

    double damage = 0;
    engine::Vector3 position;
    // The monsters of the last search, nearest to `position` first.
    std::vector<UnitRef<GameEntity>> Enemies;

protected:
    virtual void strike(const std::shared_ptr<GameEntity>& monster) = 0;

private:
    void findEnemies();

    // The skill's AttackArea, kept at the start so the pool outlives its skill.
    float attackArea = 0;
    std::vector<std::shared_ptr<GameEntity>> found;
};

} // namespace battle
