#pragma once

#include "battle/towers/TowerPoints.h"
#include "battle/towers/TurretTower.h"

#include <string>

namespace battle {

// A missile turret at ground monsters; its skill launches from `missileAttackPos`.
class MissileTower final : public TurretTower {
public:
    void updateAttr() override;
    void updateSkill() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;
    // The world position of launch point `index`; too few points fall back to the attack start.
    engine::Vector3 getMissileAttackPos(int index);

    // Template data: the paths of the launch points below the tower.
    std::vector<std::string> missileAttackPosPaths;
    PointList missileAttackPos;

protected:
    void awake() override;
    Guard turnGuard() const override;
};

} // namespace battle
