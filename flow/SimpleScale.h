#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace flow {

// Pulses its object: each axis swells from its starting scale by up to its amount and back,
// one step of `speed` every `speed` seconds of rendered time.
class SimpleScale final : public engine::Component {
public:
    float speed = 0.03f;
    float scaleX = 0.1f;
    float scaleY = 0.1f;
    float scaleZ = 0.1f;
    // The local scale at start.
    engine::Vector3 _scale;
    // The scale last set.
    engine::Vector3 _local = engine::Vector3::one();
    float _delay = 0;
    float num = 0;

    // Advances by a frame of `deltaTime` seconds.
    void advance(float deltaTime);

protected:
    void start() override { _scale = transform().localScale(); }

private:
    void update() override;
};

} // namespace flow
