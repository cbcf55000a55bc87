#pragma once

#include <cstdint>
#include <random>

namespace engine {

// One seedable stream of random draws. A battle owns its own, so nothing drawn for the screens,
// the particles or the sounds can change what the battle draws.
class RandomStream final {
public:
    explicit RandomStream(std::uint32_t seed = 5489u) : generator(seed) {}

    void seed(std::uint32_t value) { generator.seed(value); }
    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform in [min, max], both ends included.
    float range(float min, float max);
    // Uniform integer in [min, maxExclusive); returns min when the range is empty.
    int range(int min, int maxExclusive);

private:
    std::mt19937 generator;
};

// The process-wide stream for what runs on rendered time (particles, the pick among a sound
// row's clips, cosmetic jitter); --seed seeds it, so a headless run repeats exactly.
class Random final {
public:
    static void seed(std::uint32_t value) { stream().seed(value); }
    static float value() { return stream().value(); }
    static float range(float min, float max) { return stream().range(min, max); }
    static int range(int min, int maxExclusive) { return stream().range(min, maxExclusive); }

private:
    static RandomStream& stream();
};

} // namespace engine
