#pragma once

#include "engine/math/Vector3.h"

namespace flow {

// The axis codes decoration templates use: 1 = x, 2 = y, 4 = z. Any other code names no axis
// (null), and the decoration then leaves the object alone.
inline float engine::Vector3::*axisOf(int code) {
    switch (code) {
    case 1:
        return &engine::Vector3::x;
    case 2:
        return &engine::Vector3::y;
    case 4:
        return &engine::Vector3::z;
    default:
        return nullptr;
    }
}

} // namespace flow
