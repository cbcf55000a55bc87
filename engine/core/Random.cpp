#include "engine/core/Random.h"

namespace engine {

float RandomStream::value() {
    // Divide by the largest draw so both 0 and 1 can come out.
    const double draw = static_cast<double>(generator()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(draw);
}

float RandomStream::range(float min, float max) {
    const float picked = min + (max - min) * value();
    // Rounding can step one ulp past an end; keep the promise of [min, max].
    if (min <= max) {
        return picked < min ? min : (picked > max ? max : picked);
    }
    return picked;
}

int RandomStream::range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    std::uniform_int_distribution<int> pick(min, maxExclusive - 1);
    return pick(generator);
}

RandomStream& Random::stream() {
    static RandomStream shared;
    return shared;
}

} // namespace engine
