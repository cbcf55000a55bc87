#pragma once

#include "battle/towers/AttackPos.h"
#include "battle/towers/Tower.h"
#include "flow/MeshAnimation.h"

#include <memory>
#include <string>

namespace battle {

// A tower whose turret turns towards its target: eight direction meshes in `ma` and a muzzle per
// direction in `ap`. The kinds say when the turret may turn.
class TurretTower : public Tower {
public:
    // The unit step, then the turret turns when turnGuard holds.
    void OnFrameUpdate() override;
    // The muzzle of the current direction.
    engine::Vector3 muzzle();

    // Template data: the paths below the tower of the flip-book and of the muzzle points; empty
    // for components on the tower's own object.
    std::string maPath;
    std::string apPath;

    std::weak_ptr<flow::MeshAnimation> ma;
    std::weak_ptr<AttackPos> ap;
    // 0 to 7, the direction the turret faces.
    int _dir = 0;

protected:
    enum class Guard { AliveAndTarget, TargetAlive, Target };

    void awake() override;
    virtual Guard turnGuard() const = 0;
    void turn();
};

} // namespace battle
