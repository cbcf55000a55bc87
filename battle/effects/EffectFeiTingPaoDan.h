#pragma once

#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectPart.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace flow {
class Level;
}

namespace battle {

// The airship's bomb: drops straight to the ground below where it was let go, explodes there,
// hurting the soldiers around it at once, and ends 20 steps later. It has no target, so nothing
// ends it early. An object back from the pool starts from its template's speed.
class EffectFeiTingPaoDan final : public BaseEffect {
public:
    static constexpr int kExplosionSteps = 20;
    static constexpr float kSplashRadius = 3.0f;

    // The ground point straight below; a speed of 0 or less (logged) drops it there at once.
    void Play() override;
    void OnFrameUpdate() override;
    // The soldiers within 3 of the bomb take its damage falling off to 0 at 3, of its own type.
    void SplashDamage();

    EffectPart paodan;
    EffectPart baozha;
    double damage = 0;
    int damageType = 0;
    float speed = 1.0f;

    // Template data: the names of the bomb and its explosion below the object.
    std::string paodanPath = "paodan";
    std::string baozhaPath = "baozha";

protected:
    void awake() override;
    void restoreTemplateValues() override;

private:
    // Once: the explosion, its sound and the splash.
    void land();
    std::shared_ptr<flow::Level> battleLevel() const;

    engine::Vector3 _targetPos;
    // Landed; the explosion is playing.
    bool _NextAnimation = false;
    float templateSpeed = 1.0f;
    // The level the bomb fell in, kept should its airship be shot down meanwhile.
    std::weak_ptr<flow::Level> level;
    // Reused by every splash.
    std::vector<std::shared_ptr<GameEntity>> found;
};

} // namespace battle
