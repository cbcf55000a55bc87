/*
 * Supplies the element colours, the colour arithmetic and the repeatable randomness for the
 * painters. noise() blends values from lattice(), which scrambles grid coordinates and a seed
 * through mix(); nothing is stored, so equal arguments give equal results.
 */
#include "tools/artgen/Palette.h"

#include <cmath>

namespace tools {
namespace {

std::uint32_t mix(std::uint32_t v) {
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}

// The casts make negative coordinates and large products wrap as unsigned numbers instead of
// overflowing. The low 16 bits become a value from 0 to 1, both ends included.
float lattice(int x, int y, std::uint32_t seed) {
    const std::uint32_t v =
        mix(static_cast<std::uint32_t>(x) * 73856093U ^ static_cast<std::uint32_t>(y) * 19349663U ^ seed);
    return static_cast<float>(v & 0xFFFFU) / 65535.0f;
}

} // namespace

engine::Color Palette::element(int wuXing) {
    switch (wuXing) {
    case 1:
        return {0.93f, 0.74f, 0.18f};
    case 2:
        return {0.3f, 0.68f, 0.24f};
    case 3:
        return {0.2f, 0.48f, 0.92f};
    case 4:
        return {0.9f, 0.22f, 0.14f};
    case 5:
        return {0.58f, 0.38f, 0.2f};
    default:
        return {0.55f, 0.35f, 0.75f};
    }
}

engine::Color Palette::lighten(engine::Color c, float t) {
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

engine::Color Palette::darken(engine::Color c, float t) {
    return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a};
}

engine::Color Palette::withAlpha(engine::Color c, float a) {
    return {c.r, c.g, c.b, a};
}

engine::Color Palette::outline(engine::Color fill) {
    return Palette::withAlpha(Palette::darken(fill, 0.75f), fill.a);
}

std::uint32_t Palette::hash(std::string_view text) {
    std::uint32_t h = 2166136261U; // FNV-1a
    for (const char c : text) {
        // Going through unsigned char keeps bytes above 127 from being sign-extended on platforms
        // where char is signed, which would change the hash.
        h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return h;
}

float Palette::noise(float x, float y, int period, std::uint32_t seed) {
    // floor() rounds down for negatives too: -0.25 gives cell -1 and fraction 0.75.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(ix);
    const float fy = y - static_cast<float>(iy);
    // The remainder of a negative number is negative in C++, so the period is added once more: -1
    // with period 8 becomes 7. The period must be positive.
    const auto wrap = [period](int v) {
        return ((v % period) + period) % period;
    };
    // This curve is flat at both ends, so neighbouring cells join without a visible crease.
    const float sx = fx * fx * (3 - 2 * fx);
    const float sy = fy * fy * (3 - 2 * fy);
    const float a = lattice(wrap(ix), wrap(iy), seed);
    const float b = lattice(wrap(ix + 1), wrap(iy), seed);
    const float c = lattice(wrap(ix), wrap(iy + 1), seed);
    const float d = lattice(wrap(ix + 1), wrap(iy + 1), seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

} // namespace tools
