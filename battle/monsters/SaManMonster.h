#pragma once

#include "battle/monsters/Enemy.h"
#include "flow/TimeLine.h"

namespace flow {
class SpriteAnimation;
}

namespace battle {

// The shaman: every 600 steps it stops for a 40-step cast that doubles the speed of itself
// and of the ground monsters within its range; between casts it fights its blockers from afar.
class SaManMonster : public Enemy {
public:
    static constexpr float kRange = 4.0f;
    static constexpr int kCastEvery = 600;
    static constexpr int kCastSteps = 40;
    static constexpr int kRingStep = 5;
    static constexpr int kHasteStep = 39;
    static constexpr int kHasteSteps = 150;
    static inline const std::string kShotPath =
        "assets/gamelogic/res/prefab/effect/monster1025_attackEffect_guangshu.prefab";
    static inline const std::string kRingPath = "assets/gamelogic/res/prefab/effect/samanSpeed.prefab";
    // The child of its template whose flip-book plays the cast.
    static inline const std::string kCastBookName = "sa";

    void Init() override;
    // The base step, then, while alive, the count to the next cast and the cast.
    void OnFrameUpdate() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;

    void createSpeedEffect();
    // The haste on every present, live ground monster within kRange (3-D), itself included.
    void addSpeed();

    // The cast's flip-book; none when the template has none.
    std::weak_ptr<flow::SpriteAnimation> sa;
    // Steps since the last cast.
    int addSpeedFrame = 0;
    flow::TimeLine _tl{flow::TimeLine::run_once, kCastSteps};

private:
    void beginCast();
    void endCast();
};

} // namespace battle
