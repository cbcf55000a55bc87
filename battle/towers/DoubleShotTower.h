#pragma once

#include "battle/towers/Tower.h"

#include <string>

namespace battle {

// The base of the kinds that shoot two half shots from two muzzles, each with its own
// knock-back roll (the musketeers and the vines); a kind names only its shot.
class DoubleShotTower : public Tower {
public:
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
    // Both halves of a shot of `damage` as effects of `path`.
    void fireDoubleShot(const std::string& path, double damage, int damageType,
                        const std::shared_ptr<GameEntity>& self, const std::shared_ptr<GameEntity>& target);
};

} // namespace battle
