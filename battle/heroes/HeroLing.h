#pragma once

#include "battle/heroes/Hero.h"
#include "engine/math/Color.h"

#include <memory>

namespace engine {
class MeshRenderer;
}

namespace battle {

// What sets one elemental spirit apart.
struct HeroLingStats {
    int id = 0;
    int element = 1;
    float hpBase = 300.0f;
    int defense = 0;
    int magicDefense = 30;
    int attackInterval = 60;
    int skillId = 0;
    engine::Color halo;
    // A homing shot carries the hit; else it lands at once.
    bool shoots = true;
};

// The five elemental spirits (heroes 2 to 6): each carries a talent skill that strengthens the
// units of its element, stands on a halo of its colour and, but the earth spirit, shoots.
class HeroLing : public Hero {
public:
    static inline const std::string kShotPath = "assets/gamelogic/res/prefab/effect/guangjian.prefab";

    explicit HeroLing(const HeroLingStats& stats) : stats(stats) {}

    void Init() override;
    void updateAttr() override;
    library::Facts createGoalState() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    // The talent skill in an emptied slot, released at once.
    virtual void updateSkill();

    const HeroLingStats& kind() const { return stats; }

    std::shared_ptr<engine::MeshRenderer> guangquan;
    library::Facts _goal;

private:
    HeroLingStats stats;
};

} // namespace battle
