#pragma once

#include "battle/units/EmptyUnitAnimation.h"
#include "flow/MeshAnimation.h"

#include <memory>
#include <string>

namespace battle {

// The adapter of the beam towers: an attack plays the tower's flip-book, nothing else plays.
class BeamTowerAnimation : public EmptyUnitAnimation {
public:
    void playAttack() override;

    // Template data: the path below this object of the flip-book.
    std::string maPath;
    std::weak_ptr<flow::MeshAnimation> ma;

protected:
    void awake() override;
};

} // namespace battle
