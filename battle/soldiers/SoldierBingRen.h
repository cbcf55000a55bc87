#pragma once

#include "battle/soldiers/Soldier.h"

#include <memory>
#include <string>

namespace battle {

// The ice soldier the iceman tower's skill summons: each hit lands at once and again when its
// icicle ends.
class SoldierBingRen final : public Soldier {
public:
    static inline const std::string kIciclePath =
        "assets/gamelogic/res/prefab/effect/towerEffect/bingrenbingci.prefab";

    void updateAttr() override;
    // The hit at once, then the icicle on the target, which deals the same damage again when its
    // life ends if the target still lives.
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
};

} // namespace battle
