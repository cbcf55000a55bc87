#pragma once

#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace battle {
class ActiveSkill;
}

namespace flow {
class Level;
}

namespace tests {

// What the scripted player brings to a battle besides towers: a hero, the skill bar's active
// skills and the element combinations. Each acts only through what a player touches.

// Before the battle, as the heroes screen leaves it: hero `id` with `stars` stars bought and
// taken into battle.
void takeHeroIntoBattle(int id, int stars);
// Before the battle, as the five-element screen leaves it once every combination is bought.
void unlockEveryCombination();

// Casts each skill of the bar that shows and is ready, dragged from its button onto its mark:
// the meteor where most monsters stand within its radius (three or more), the lightning on the
// monster with the most Hp, the guards on the oldest monster of the field (the one walked
// furthest). A skill whose strike is still on its way (the meteor falls before it cools) is
// not cast again until it lands.
class SkillCaster final {
public:
    void castReady(const flow::Level& level);
    int casts() const { return count; }

private:
    std::vector<std::weak_ptr<battle::ActiveSkill>> falling;
    int count = 0;
};
// Taps the hero, then the road at `to`: it walks there unless it is fighting. Whether it was
// sent.
bool sendHero(const flow::Level& level, engine::Vector3 to);
// The towers holding an element bonus now.
int towersWithBonus(const flow::Level& level);

} // namespace tests
