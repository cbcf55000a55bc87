#pragma once

#include "battle/effects/EffectLauncher.h"
#include "battle/units/GameEntity.h"

#include <memory>
#include <string>

namespace battle {

// The firing sequence the shooting monsters share: a pooled effect of `path` at the monster's
// attack start, loaded with target, firer, damage and damage type, then launched.
class MonsterShots final {
public:
    static inline const std::string kEffectRoot = "assets/gamelogic/res/prefab/effect/";

    static inline const std::string kBreathPath = kEffectRoot + "feilongpenhuo.prefab";
    static inline const std::string kFireballPath = kEffectRoot + "feilonghuoqiu.prefab";

    MonsterShots() = delete;

    // The soldier hunters' search: of the live soldiers of the hunter's level, the nearest (3-D)
    // with distance below the hunter's reach of it; ties keep the earlier; null if none.
    static std::shared_ptr<GameEntity> nearestSoldierInReach(GameEntity& hunter);
    // The hunters' idle step: a new search; attack it when in reach, else walk on.
    static void huntFromIdle(GameEntity& hunter);
    // A dragon's hit: the breath on a draw above 0.5, else the fireball, both from the attack start.
    static void dragonFire(GameEntity& dragon, double damage, int damageType,
                           const std::shared_ptr<GameEntity>& self,
                           const std::shared_ptr<GameEntity>& target);

    // Null (logged by the launcher) when the pool gives nothing; nothing at all without `self`.
    template <class E>
    static std::shared_ptr<E> fire(GameEntity& monster, const std::string& path, double damage,
                                   int damageType, const std::shared_ptr<GameEntity>& self,
                                   const std::shared_ptr<GameEntity>& target) {
        if (!self) {
            return nullptr;
        }
        auto shot = EffectLauncher::take<E>(path, monster.getAttackStartPos().position());
        if (!shot) {
            return nullptr;
        }
        shot->enemy = target;
        shot->path = path;
        shot->self = self;
        shot->damage = damage;
        shot->damageType = damageType;
        EffectLauncher::launch(shot, monster.battle());
        return shot;
    }
};

} // namespace battle
