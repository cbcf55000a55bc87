#pragma once

#include "battle/effects/EffectPart.h"
#include "battle/effects/IEffect.h"
#include "battle/units/UnitRef.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace flow {
class Level;
}

namespace battle {

class GameEntity;

// The flight the shells share: a quadratic Bezier arc from where the shell was fired to where its
// target stood then, one point a step, then an explosion at the landing point for 20 steps, and
// only then the damage to the target, wherever it walked meanwhile, and the splash around the
// landing point. A target that dies or goes at any point before ends the shell at once, without
// damage or splash. Kinds choose the control point, whether the shell turns along its flight
// and what the splash deals. An object back from the pool starts from its template's values.
class ArcShell : public engine::Component, public IEffect {
public:
    // Steps the explosion stands before the damage.
    static constexpr int kExplosionSteps = 20;
    // Reach of the splash around the landing point.
    static constexpr float kSplashRadius = 3.0f;

    // The arc from here to the target's object, its flight time and lifetime.
    void Play() final;
    // Hides both parts, pools the object and drops the unit references.
    void Release() final;
    // Not running, or the target empty or dead.
    bool GetIsOver() final;
    void OnFrameUpdate() final;

    // p0 u² + 2 p1 u t + p2 t², u = 1 - t.
    static engine::Vector3 Bezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
    // The splash around the shell, on the target's side: monsters round a monster, soldiers round
    // a soldier or the hero, so a monster's shell never hurts monsters. Damage type 2.
    void SplashDamage();

    EffectPart baodan;
    EffectPart baozha;
    engine::Vector3 currentAngle;
    int currentFrame = 0;
    double damage = 0;
    int damageType = 0;
    engine::Vector3 distance;
    engine::Vector3 startPos;
    engine::Vector3 centerPos;
    engine::Vector3 endPos;
    UnitRef<GameEntity> enemy;
    bool isRun = false;
    int lifeFrameTime = 0;
    int line = 0;
    std::string path;
    UnitRef<GameEntity> self;
    float speed = 0.33f;
    int moveFrame = 0;
    bool isDispose = false;

    // Template data: the names of the flying part and the explosion below the object.
    std::string baodanPath = "baodan";
    std::string baozhaPath = "baozha";

protected:
    // Finds the parts, hides the explosion, shows the shell, and keeps the template's values.
    void awake() override;
    void onDestroy() override { isDispose = true; }

    // The Bezier control point for a flight from `start` of length `d` along `direction` (unit
    // length, or zero for no flight).
    virtual engine::Vector3 controlPoint(engine::Vector3 start, engine::Vector3 direction, float d) const = 0;
    // Whether the shell turns along its flight; else it keeps its rotation.
    virtual bool turnsAlongFlight() const { return true; }
    // Whether Play flies at 1 unit a step rather than at the template's speed.
    virtual bool playsAtUnitSpeed() const { return true; }
    // True while the shell still waits at its muzzle; the kind counts its wait down.
    virtual bool waitsThisStep() { return false; }
    // When the explosion starts.
    virtual void onLanding() {}
    // Whether the damage is followed by a splash.
    virtual bool splashes() const = 0;
    // What a unit in the splash takes, given the damage's share `falloff` for its distance.
    virtual double splashAmount(double falloff) const = 0;
    // The template's values back into the per-use fields; kinds add their own.
    virtual void restoreTemplateValues() {
        speed = templateSpeed;
        line = templateLine;
    }

private:
    void face(engine::Vector3 point);
    std::shared_ptr<flow::Level> battleLevel() const;

    float templateSpeed = 0.33f;
    int templateLine = 0;
    // The explosion started in this flight.
    bool landed = false;
    // Reused by every splash.
    std::vector<std::shared_ptr<GameEntity>> found;
};

} // namespace battle
