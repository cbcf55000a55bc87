#pragma once

#include "battle/towers/Tower.h"
#include "battle/towers/TowerPoints.h"

#include <string>

namespace battle {

// A flying sword that strikes on arrival; its skills fly more swords from `attackPos`.
class FeiJianTower final : public Tower {
public:
    void updateAttr() override;
    void updateSkill() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                            const std::shared_ptr<GameEntity>& target) override;
    // Its shot makes no sound.
    void PlayAttackSound() override {}
    // The fatal-blow mark at the target.
    void createJiSha(const std::shared_ptr<GameEntity>& target);
    // The sword's arrival: a fresh roll (0 when dodged), the fatal-blow roll, always damage type 0.
    void damageEnemy(const std::shared_ptr<GameEntity>& ge, bool dodged) override;
    // The world position of sword point `index`; too few points fall back to the attack start.
    engine::Vector3 getAttackPos(int index);

    // Template data: the paths of the sword points below the tower.
    std::vector<std::string> attackPosPaths;
    // The sword points, one per skill level and one more.
    PointList attackPos;

protected:
    void awake() override;
};

} // namespace battle
