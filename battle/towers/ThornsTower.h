#pragma once

#include "battle/towers/Tower.h"

#include <string>

namespace battle {

// Arrows that may knock back; the line end grows thorns.
class ThornsTower final : public Tower {
public:
    void updateAttr() override;
    void updateSkill() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    void PlayAttackSound() override;

    // Template data: a part of the tower no operation reads.
    std::string arrowTransformPath;
    std::weak_ptr<engine::GameObject> arrowTransform;

protected:
    void awake() override;
};

} // namespace battle
