#pragma once

#include "battle/soldiers/Soldier.h"

#include <memory>
#include <string>
#include <vector>

namespace battle {

// The warlock: fights monsters with bolts of light and, with none in range, heals the nearest
// wounded soldier of another kind. A heal ends its swing at once, so it heals every 11 steps.
class SoldierShuShi final : public Soldier {
public:
    static inline const std::string kShotPath = "assets/gamelogic/res/prefab/effect/guangjian.prefab";
    static inline const std::string kHealPath = "assets/gamelogic/res/prefab/effect/huixue.prefab";

    void updateAttr() override;
    // A monster as every soldier chooses one; without, the nearest soldier within
    // findTargetRange that lives, is neither this healer nor of its kind and lacks hit points
    // (of equal distances the later in the level's list).
    std::shared_ptr<GameEntity> FindTarget() override;
    // The bolt at a monster; at a soldier, the heal of the rolled amount, and the target is
    // let go.
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;

    // The current target is a soldier to heal.
    bool addHp = false;

private:
    // Reused by every search; empty between searches.
    std::vector<std::shared_ptr<GameEntity>> wounded;
};

} // namespace battle
