#pragma once

#include "battle/soldiers/Soldier.h"

#include <memory>
#include <string>

namespace battle {

// The mage of the mage hall: bolts of light from afar, at flyers too.
class SoldierMoFaShi final : public Soldier {
public:
    static inline const std::string kShotPath = "assets/gamelogic/res/prefab/effect/guangjian.prefab";

    void updateAttr() override;
    // The homing shot, which deals the damage on arrival.
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
};

} // namespace battle
