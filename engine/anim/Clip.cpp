/*
 * Works out a clip's pose at a given time. Sprites switch in steps, while tint, offset and scale
 * blend between neighbouring keys. Both searches are binary and look for the first entry later
 * than the time, so the lists must be sorted by time.
 */
#include "engine/anim/Clip.h"

#include "engine/tween/Lerp.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
T sample(const std::vector<ClipKey<T>>& keys, float time, T fallback) {
    if (keys.empty()) {
        return fallback;
    }
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const ClipKey<T>& key) { return t < key.time; });
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    const auto& before = *(next - 1);
    // With keys at 1 s and 3 s, time 1.5 gives 0.5 / 2 = 0.25 of the way.
    const float span = next->time - before.time;
    return lerpUnclamped(before.value, next->value, span > 0 ? (time - before.time) / span : 1.0f);
}

} // namespace

const std::string& Clip::spriteAt(float time) const {
    // Static because the result is returned by reference and must outlive the call.
    static const std::string none;
    const auto next = std::upper_bound(frames.begin(), frames.end(), time,
                                       [](float t, const ClipFrame& frame) { return t < frame.time; });
    return next == frames.begin() ? (frames.empty() ? none : frames.front().sprite) : (next - 1)->sprite;
}

Color Clip::tintAt(float time) const {
    return sample(tint, time, Color::white());
}

Vector3 Clip::offsetAt(float time) const {
    return sample(offset, time, Vector3::zero());
}

Vector3 Clip::scaleAt(float time) const {
    return sample(scale, time, Vector3::one());
}

} // namespace engine
