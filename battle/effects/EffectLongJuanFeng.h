#pragma once

#include "battle/effects/IEffect.h"
#include "battle/units/UnitRef.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace battle {

class GameEntity;

// The bat demon's tornado: drifts along `dir` at `speed` a step for `lifeFrameTime` steps and
// hurts every soldier of the current level it touches, each at most once per tornado. An
// object back from the pool starts from its template's speed and delay.
class EffectLongJuanFeng final : public engine::Component, public IEffect {
public:
    void Play() override;
    // Pools the object under `path`; for an object the engine destroyed it only logs.
    void Release() override;
    void OnFrameUpdate() override;
    bool GetIsOver() override { return !isRun; }

    // This step's victims: live soldiers of the current level nearer than attackRange plus their
    // body size and not hurt by this tornado yet.
    const std::vector<UnitRef<GameEntity>>& FindTargets();

    bool isRun = false;
    int currentFrame = 0;
    // Normalised and horizontal.
    engine::Vector3 dir;
    float attackRange = 0;
    // 0 or less: it never ends by itself.
    int lifeFrameTime = 0;
    double damage = 0;
    int damageType = 0;
    float speed = 0.05f;
    int delay = 0;
    std::string path;
    bool isDispose = false;

protected:
    void awake() override;
    void onDestroy() override { isDispose = true; }

private:
    bool alreadyHurt(const std::shared_ptr<GameEntity>& unit) const;

    std::vector<UnitRef<GameEntity>> _temp;
    std::vector<UnitRef<GameEntity>> _atkedGE;
    float templateSpeed = 0.05f;
    int templateDelay = 0;
};

} // namespace battle
