#pragma once

#include "battle/effects/BaseEffect.h"
#include "engine/math/Color.h"

#include <memory>

namespace engine {
class MeshRenderer;
}

namespace battle {

// A five-element ring on the ground around a tower, in the colour its creator gives. It never
// ends by itself: its creator removes it.
class EffectGuangQuan final : public BaseEffect {
public:
    // Colours the ring's own material.
    void Play() override;
    void OnFrameUpdate() override { BaseEffect::OnFrameUpdate(); }

    engine::Color color = engine::Color::white();
    // Found on the object or below it at the first Play.
    std::shared_ptr<engine::MeshRenderer> mr;
};

} // namespace battle
