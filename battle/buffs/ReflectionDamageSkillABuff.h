#pragma once

#include "battle/buffs/Buff.h"

#include <memory>
#include <string>
#include <vector>

namespace battle {

// The blade armour on a soldier: 10 more defence while it runs, and every hit the carrier takes
// strikes each live monster within 2 of it with half the amount as holy damage. A strike it
// deals is never reflected again, by this armour or another, and never falls on the carrier.
class ReflectionDamageSkillABuff final : public Buff {
public:
    static constexpr int ID = 1016;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/towerEffect/renjia.prefab";
    // Inclusive three-dimensional distance from the carrier.
    static constexpr float kReach = 2.0f;

    ReflectionDamageSkillABuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;
    void ResetEffect() override;

    // Told every damage amount the carrier takes (after its defence).
    void damageFun(double amount);

    // The defence added at the start.
    int defense = 0;

private:
    int listenerKey = 0;
    std::vector<std::shared_ptr<GameEntity>> found;
    // Set while a reflection deals its strikes.
    static inline bool reflecting = false;
};

} // namespace battle
