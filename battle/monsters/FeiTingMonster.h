#pragma once

#include "battle/monsters/Enemy.h"

#include <memory>
#include <string>

namespace flow {
class MeshAnimation;
}

namespace battle {

class AttackPos;

// The airship: never stops for anyone; it drops a bomb on its road every attack interval as
// it flies, from the muzzle of the way it heads, and shows the picture of that way.
class FeiTingMonster : public Enemy {
public:
    static inline const std::string kBombPath = "assets/gamelogic/res/prefab/effect/feitingpaodan.prefab";

    // The base set-up; its path agent does not flip the picture (it has one per direction).
    void Init() override;
    // The base walk, then its firing cycle and its heading.
    void walkHandler() override;
    // A plain roll, without element or dodge, at no one: the bomb finds its own victims.
    void AttackTarget() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;
    // Where the bomb of the current heading starts: its muzzle, or the attack start (logged
    // once per template) without one.
    engine::Vector3 muzzle();

    // Template data: the paths of the flip-book and of the muzzles below the airship; empty
    // takes the first on or below it.
    std::string maPath;
    std::string apPath;
    std::weak_ptr<flow::MeshAnimation> ma;
    std::weak_ptr<AttackPos> ap;
    // Its heading, 0 to 7 (GameEntity::getDir).
    int _dir = 0;

private:
    void fireCycle();
    void turn();
};

} // namespace battle
