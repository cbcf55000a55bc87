#pragma once

#include "battle/effects/IEffect.h"
#include "battle/units/UnitRef.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class LineRenderer;
}

namespace battle {

class GameEntity;

// A line drawn from where its object stands to a unit: its tip grows towards the aim point two
// speeds a step until it sticks there, then its tail follows, and the line ends when the flight
// time fixed at Play is up. The object itself never moves. Kinds choose the aim point, when the
// time is up and what the end delivers. A target that dies or goes ends the line at once, with
// nothing delivered. An object back from the pool starts from its template's speed.
class GrowingLine : public engine::Component, public IEffect {
public:
    void Play() final;
    void Release() final;
    bool GetIsOver() final;
    void OnFrameUpdate() final;

    int currentFrame = 0;
    double damage = 0;
    int damageType = 0;
    // Aim point minus the object's position, as last measured.
    engine::Vector3 distance;
    UnitRef<GameEntity> enemy;
    bool isRun = false;
    int lifeFrameTime = 0;
    // The line of two points; found on the object or below it at the first Play.
    std::shared_ptr<engine::LineRenderer> lr;
    std::string path;
    UnitRef<GameEntity> self;
    float speed = 0.5f;
    // The tail and the tip, in world space.
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    bool isDispose = false;

protected:
    void awake() override { templateSpeed = speed; }
    void onDestroy() override { isDispose = true; }

    virtual engine::Vector3 aimPoint(GameEntity& target) = 0;
    // Whether the line ends at this step by its time.
    virtual bool timeIsUp() const = 0;
    // What the end delivers to the live target.
    virtual void arrive(GameEntity& target) = 0;

private:
    void drawPoints();

    float templateSpeed = 0.5f;
};

} // namespace battle
