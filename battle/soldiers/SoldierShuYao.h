#pragma once

#include "battle/soldiers/Soldier.h"

#include <memory>
#include <string>

namespace battle {

// The dryad a vine tower skill summons: it throws flowers that home on their target.
class SoldierShuYao final : public Soldier {
public:
    static inline const std::string kShotPath =
        "assets/gamelogic/res/prefab/effect/towerEffect/feihua.prefab";

    void updateAttr() override;
    // The homing shot, which deals the damage on arrival.
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
};

} // namespace battle
