#pragma once

#include <spdlog/spdlog.h>

#include <limits>
#include <string>

namespace battle {

// The steps a flight of `length` world units takes at `speed` units a step, cut toward zero, as
// the lines and beams fix them at Play. A speed of 0 or less (or not a number) gives 0, logged
// with the template's `path`; a time no int holds gives the largest int.
inline int flightSteps(float length, float speed, const std::string& path) {
    if (!(speed > 0)) {
        spdlog::error("effect \"{}\": speed {} gives no flight time", path, speed);
        return 0;
    }
    const float steps = length / speed;
    if (!(steps < static_cast<float>(std::numeric_limits<int>::max()))) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(steps);
}

} // namespace battle
