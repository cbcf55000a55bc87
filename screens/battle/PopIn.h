#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace screens {

// The battle's pop-up menus grow from nothing to their full size each time they are shown.
inline constexpr float kPopInSeconds = 0.3f;

inline void popIn(engine::GameObject& panel) {
    const auto object = panel.shared_from_this();
    engine::Tween::Kill(object);
    panel.transform().setLocalScale(engine::Vector3::zero());
    engine::Tween::Scale(object, engine::Vector3::one(), kPopInSeconds);
}

} // namespace screens
