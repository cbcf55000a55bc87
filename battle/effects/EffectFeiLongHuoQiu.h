#pragma once

#include "battle/effects/BaseEffect.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <vector>

namespace engine {
class ParticleSystem;
}
namespace flow {
class SpriteAnimation;
}

namespace battle {

// The flying dragon's fireball: flies straight at its target's position without turning, hits
// when it comes within `speed`, then explodes for kExplosionSteps steps, scorching every other
// live soldier within kSplashRadius of the ball, less with distance (damage type 2). `paodan`
// (the ball) and `baozha` (the explosion) are parts below the ball's object at the template's
// paths of those names; showing a part starts its particles and its flip-book from the top.
// An object back from the pool starts from its template's speed.
class EffectFeiLongHuoQiu final : public BaseEffect {
public:
    static constexpr int kExplosionSteps = 30;
    static constexpr float kSplashRadius = 5.0f;
    static constexpr int kSplashDamageType = 2;

    // Hides the explosion and shows the ball.
    void Play() override;
    void OnFrameUpdate() override;

    std::shared_ptr<engine::ParticleSystem> paodan;
    std::shared_ptr<engine::ParticleSystem> baozha;
    double damage = 0;
    int damageType = 0;
    // Units per step.
    float speed = 1.0f;
    // The ball has hit and the explosion plays.
    bool nextAni = false;
    library::TemplateLinks links;

protected:
    void awake() override;
    void restoreTemplateValues() override;

private:
    // A part of the fireball as it is shown and started.
    struct Part {
        std::shared_ptr<engine::ParticleSystem> ps;
        std::vector<std::shared_ptr<flow::SpriteAnimation>> flipBooks;
    };
    static void showAndStart(const Part& part);
    void hit(const std::shared_ptr<GameEntity>& struck);
    void splash(const GameEntity& struck);

    Part ball;
    Part explosion;
    float templateSpeed = 1.0f;
    // Reused by every splash.
    std::vector<std::shared_ptr<GameEntity>> nearby;
};

} // namespace battle
