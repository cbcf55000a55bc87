#include "battle/effects/EffectSuoLian.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace battle {

void EffectSuoLian::start() {
    if (!Renderer) {
        Renderer = gameObject().getComponentInChildren<engine::MeshRenderer>(true);
    }
    m = Renderer ? Renderer->material() : nullptr;
    _time = 0;
    offset = engine::Vector2::zero();
    // A real quotient: 30 steps a second is a step each 1/30 s, not each 0 s.
    _frameSpeed = frame > 0 ? 1.0f / static_cast<float>(frame) : 0.0f;
}

void EffectSuoLian::update() {
    _time += engine::Time::deltaTime();
    if (_time < _frameSpeed) {
        return;
    }
    _time -= _frameSpeed;
    offset.y += speed;
    if (m) {
        m->mainTextureOffset = offset;
    }
}

} // namespace battle
