#pragma once

#include "battle/units/UnitAnimation.h"
#include "flow/MeshAnimation.h"

#include <memory>
#include <string>

namespace battle {

// The adapter of towers whose only clip is an attack flip-book: every other play does nothing.
class TowerUnitAnimation : public UnitAnimation {
public:
    void playIdle() override {}
    void playRun() override {}
    // Plays `attackMA` when the template gives one.
    void playAttack() override;
    void playDead() override {}
    void playSpeed(float /*value*/) override {}

    // Template data: the path below this object of the attack flip-book; empty for none.
    std::string attackMAPath;
    std::weak_ptr<flow::MeshAnimation> attackMA;

protected:
    // No animator: only the flip-book is looked up.
    void awake() override;
};

// The flip-book at `path` below `owner`; empty for an empty path or an object without one.
std::weak_ptr<flow::MeshAnimation> flipBookAt(const engine::Component& owner, const std::string& path);

} // namespace battle
