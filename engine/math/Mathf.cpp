#include "engine/math/Mathf.h"

namespace engine {

float Mathf::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

} // namespace engine
