#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class MeshRenderer;
struct Material;
} // namespace engine

namespace battle {

// Scrolls a chain's texture along its length on rendered time: every 1 / `frame` seconds the
// texture moves `speed` along v. A `frame` of 0 or less moves it every rendered frame. Not an
// effect: the engine runs it with its object.
class EffectSuoLian final : public engine::Component {
public:
    // The chain's renderer; found on the object or below it when the component starts.
    std::shared_ptr<engine::MeshRenderer> Renderer;
    // The renderer's own material.
    std::shared_ptr<engine::Material> m;
    // Texture steps a second.
    int frame = 30;
    // Texture coordinates per step.
    float speed = 0.01f;
    // Seconds since the last step.
    float _time = 0;
    // Seconds between steps.
    float _frameSpeed = 0;
    engine::Vector2 offset;

protected:
    void start() override;
    void update() override;
};

} // namespace battle
