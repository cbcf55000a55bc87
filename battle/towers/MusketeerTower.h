#pragma once

#include "battle/towers/Tower.h"

#include <string>

namespace battle {

// Musketeers: two half shots from two muzzles, each with its own knock-back roll.
class MusketeerTower final : public Tower {
public:
    void updateAttr() override;
    void updateSkill() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;

    // Template data: the paths of the parts and of the two muzzles below the tower.
    std::string arrowTransform1Path;
    std::string arrowTransform2Path;
    std::string attackStartPos1Path;
    std::string attackStartPos2Path;

    std::weak_ptr<engine::GameObject> arrowTransform1;
    std::weak_ptr<engine::GameObject> arrowTransform2;
    // The two muzzles of the double shot; a missing one is the attack start point.
    std::weak_ptr<engine::GameObject> attackStartPos1;
    std::weak_ptr<engine::GameObject> attackStartPos2;

protected:
    void awake() override;
};

} // namespace battle
