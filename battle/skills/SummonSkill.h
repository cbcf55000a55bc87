#pragma once

#include "battle/skills/Skill.h"
#include "battle/units/UnitRef.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace battle {

class Soldier;
class Tower;

// The base of the tower skills that keep a band of summoned soldiers at the tower's rally point:
// each release tops the band up to `level` living soldiers, a move of the rally point moves the
// living ones, and the skill's end takes them all with it.
class SummonSkill : public Skill {
public:
    // Width of the spread around the rally point, along x and along z.
    static constexpr float kSpread = 2.0f;

    // Ends the skill and destroys every soldier of the band.
    void Finish() override;
    // Drops the dead and destroyed, then summons until `level` soldiers live.
    void BeforeAttack() override;
    // Moves each living soldier to a fresh spot around the rally point.
    void rallPointChange() override;

    // x uniform in centre.x ± width / 2 (drawn first), z in centre.z ± height / 2, height 0; from
    // the battle's stream.
    engine::Vector3 randomPos(engine::Vector3 center, float width, float height);

    // The band; the level's soldier list holds them too.
    std::vector<UnitRef<Soldier>> Soldiers;

protected:
    SummonSkill(int id, int level, const std::shared_ptr<GameEntity>& release, std::string soldierPath);

    // The summoning tower while it exists.
    virtual std::shared_ptr<Tower> summoner() const = 0;
    // Lets go of the summoning tower.
    virtual void dropSummoner() = 0;

private:
    // One new soldier at the rally point, registered with the level; false (logged) when none
    // can be made.
    bool summon(const std::shared_ptr<Tower>& tower);

    std::string soldierPath;
};

} // namespace battle
