#pragma once

#include "engine/input/PointerRaycaster.h"
#include "engine/scene/Component.h"

namespace engine {

// Put beside a Camera: finds the collider under a screen point through that camera, so pointer
// events reach scene objects once no screen widget takes them.
class PhysicsRaycaster final : public Component, public PointerRaycaster {
public:
    // Nothing while disabled, inactive or without a camera on the object.
    std::optional<PointerHit> raycast(Vector2 screen) const override;
};

} // namespace engine
