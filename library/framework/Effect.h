#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace library {

// A timed effect of the entity framework whose scene object comes from the EffectPool.
// dir, distance, fixPosition, ownerID and targetID are for subclasses.
class Effect {
public:
    virtual ~Effect() = default;

    // Takes the object for `path` from the pool, activates it and calls setEffect.
    void init();
    // Where a subclass sets its object up.
    virtual void setEffect() {}
    // Counts the effect's time; over once `lifeTime` (when above 0) has passed. Nothing once
    // over or when the object is gone.
    virtual void update(float deltaTime);
    bool getIsOver() const { return isOver; }
    // Deactivates the object and gives it back to the pool.
    void release();
    // Null without an object.
    engine::Transform* transform() const { return gameObject ? &gameObject->transform() : nullptr; }

    float currentTime = 0;
    engine::Vector3 dir;
    engine::Vector3 distance;
    engine::Vector3 fixPosition;
    std::shared_ptr<engine::GameObject> gameObject;
    bool isOver = false;
    float lifeTime = 0;
    std::int64_t ownerID = 0;
    std::string path;
    std::int64_t targetID = 0;
};

} // namespace library
