#pragma once

#include "battle/BattleContext.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/units/GameEntity.h"

#include <memory>
#include <string>

namespace battle {

class Skill;

// What the tower kinds' shots share: the plain shot, the boosts' rolls and bonuses, the fatal
// mark and the kinds' sounds. Every draw comes from the battle's stream.
class TowerShots final {
public:
    static inline const std::string kEffectRoot = "assets/gamelogic/res/prefab/effect/";
    static inline const std::string kJiShaPath = kEffectRoot + "jisha.prefab";
    static constexpr double kFatalDamage = 999999999;
    static constexpr int kJiShaFrames = 30;
    static constexpr float kJiShaOffset = 0.5f;

    TowerShots() = delete;

    // The effect E of a pooled `path` object at `at`, aimed and loaded; the caller sets what the
    // kind adds and launches it. Null (logged by the launcher) when the pool gives nothing.
    template <class E>
    static std::shared_ptr<E> aim(const std::string& path, engine::Vector3 at, double damage, int damageType,
                                  const std::shared_ptr<GameEntity>& self,
                                  const std::shared_ptr<GameEntity>& target);
    // aim, then launch at once.
    template <class E>
    static std::shared_ptr<E> fire(const std::string& path, engine::Vector3 at, double damage, int damageType,
                                   const std::shared_ptr<GameEntity>& self,
                                   const std::shared_ptr<GameEntity>& target);

    // A shot of `path` from `at` that knocks back on a roll against `k`; nothing without `self`.
    static void knockShot(GameEntity& tower, const std::string& path, engine::Vector3 at, float k,
                          double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                          const std::shared_ptr<GameEntity>& target);
    // The light beam from the tower's attack start; with `fatal` the fatal blow is rolled first.
    // Nothing, not even a draw, without `self`.
    static void beam(GameEntity& tower, bool fatal, double damage, int damageType,
                     const std::shared_ptr<GameEntity>& self, const std::shared_ptr<GameEntity>& target);

    // The knock-back status, read once per shot.
    static float knockbackChance();
    // True when a shot with knock-back chance `k` knocks back; draws only when k > 0.
    static bool knockbackRoll(BattleContext& battle, float k);
    // The fatal-blow roll: with the status above 0 and a draw at most it, `damage` becomes the
    // fatal amount and the mark shows at the target at once. The dodge is not consulted.
    static bool fatalBlow(BattleContext& battle, const std::shared_ptr<GameEntity>& target, double& damage);
    static void createJiSha(BattleContext& battle, const std::shared_ptr<GameEntity>& target);
    // The shells' splash boost and the poisons' corrosion boost for a shot of `damage`.
    static float splashBonus(double damage);
    static double corrosionBonus(double damage);
    static void playSound(const std::string& name);
    // A skill of `skillId` at `level` from the registry, owned by `tower`, released only once a
    // purchase switches automatic release on, added to the tower's slot. Null (logged by the
    // registry) for an id without a kind.
    static std::shared_ptr<Skill> addSkill(GameEntity& tower, int skillId, int level);
    // Moves the summons of the tower's skill at `index` to the new rally point.
    static void rallySummoner(GameEntity& tower, int index);
};

template <class E>
std::shared_ptr<E> TowerShots::aim(const std::string& path, engine::Vector3 at, double damage, int damageType,
                                   const std::shared_ptr<GameEntity>& self,
                                   const std::shared_ptr<GameEntity>& target) {
    auto shot = EffectLauncher::take<E>(path, at);
    if (!shot) {
        return nullptr;
    }
    shot->enemy = target;
    shot->path = path;
    shot->self = self;
    shot->damage = damage;
    shot->damageType = damageType;
    return shot;
}

template <class E>
std::shared_ptr<E> TowerShots::fire(const std::string& path, engine::Vector3 at, double damage,
                                    int damageType, const std::shared_ptr<GameEntity>& self,
                                    const std::shared_ptr<GameEntity>& target) {
    auto shot = aim<E>(path, at, damage, damageType, self, target);
    if (shot && self) {
        EffectLauncher::launch(shot, self->battle());
    }
    return shot;
}

} // namespace battle
