#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <string_view>

namespace tools {

// The colours of the generated art: one per element (metal gold, wood green, water blue, fire
// red, earth brown), yin black and yang white, and the small colour helpers every painter uses.
class Palette final {
public:
    // Element ids 1 to 5 as the configuration's WuXing columns; anything else is a neutral violet.
    static engine::Color element(int wuXing);
    static engine::Color yin() { return {0.1f, 0.1f, 0.12f}; }
    static engine::Color yang() { return {0.96f, 0.95f, 0.9f}; }
    static engine::Color gold() { return {1.0f, 0.8f, 0.15f}; }
    static engine::Color ink() { return {0.08f, 0.06f, 0.1f}; }
    static engine::Color stone() { return {0.64f, 0.62f, 0.6f}; }

    // Towards white or black by t in 0..1; alpha kept.
    static engine::Color lighten(engine::Color c, float t);
    static engine::Color darken(engine::Color c, float t);
    static engine::Color withAlpha(engine::Color c, float a);
    // A dark edge that still reads against a dark fill.
    static engine::Color outline(engine::Color fill);

    // A stable number from a name: the same text gives the same variation on every run.
    static std::uint32_t hash(std::string_view text);
    // Smooth noise in 0..1 over the plane, repeating every `period` units in x and y.
    static float noise(float x, float y, int period, std::uint32_t seed);
};

} // namespace tools
