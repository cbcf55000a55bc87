#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seedable random source of the game, so a headless run with --seed repeats exactly.
class Random final {
public:
    static void seed(std::uint32_t value);
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max], both ends included.
    static float range(float min, float max);
    // Uniform integer in [min, maxExclusive); returns min when the range is empty.
    static int range(int min, int maxExclusive);

private:
    static std::mt19937& engine();
};

} // namespace engine
