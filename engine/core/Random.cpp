#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::engine() {
    static std::mt19937 generator{5489u};
    return generator;
}

void Random::seed(std::uint32_t value) {
    engine().seed(value);
}

float Random::value() {
    // Divide by the largest draw so both 0 and 1 can come out.
    const double draw = static_cast<double>(engine()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(draw);
}

float Random::range(float min, float max) {
    const float picked = min + (max - min) * value();
    // Rounding can step one ulp past an end; keep the promise of [min, max].
    if (min <= max) {
        return picked < min ? min : (picked > max ? max : picked);
    }
    return picked;
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    std::uniform_int_distribution<int> pick(min, maxExclusive - 1);
    return pick(engine());
}

} // namespace engine
