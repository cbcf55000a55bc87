#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {

// A sprite shown from `time` on, until the next frame's time.
struct ClipFrame {
    float time = 0;
    std::string sprite;
};

// A value at `time`; between two keys the value runs linearly.
template <class T>
struct ClipKey {
    float time = 0;
    T value{};
};

// A named moment of a clip that the owner reacts to ("hit" where a swing lands).
struct ClipEvent {
    float time = 0;
    std::string name;
};

// One named animation of a unit ("idle", "walk", "attack", "hit", "die", "skill1"...), as a
// ClipSet loads it: all lists sorted by time, every time within [0, duration].
struct Clip {
    std::string name;
    float duration = 0; // seconds
    std::vector<ClipFrame> frames;
    std::vector<ClipKey<Color>> tint;
    std::vector<ClipKey<Vector3>> offset;
    std::vector<ClipKey<Vector3>> scale;
    std::vector<ClipEvent> events;

    // The pose at `time` seconds. Without frames the sprite is empty; without keys the tint is
    // white, the offset zero and the scale one. Before the first key the first value holds, after
    // the last the last.
    const std::string& spriteAt(float time) const;
    Color tintAt(float time) const;
    Vector3 offsetAt(float time) const;
    Vector3 scaleAt(float time) const;
};

} // namespace engine
