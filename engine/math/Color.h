#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

struct Color32;

// A colour with float channels, nominally in [0, 1]; used for tints, UI graphics and the map
// colours. Channels may leave [0, 1] after arithmetic; converting to bytes clamps them.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    // Each byte over 255.
    constexpr explicit Color(Color32 c);

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    // The warm yellow the art was made against, not pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // All four channels; t is clamped to [0, 1].
    static Color Lerp(Color a, Color b, float t);
    // Reads "#RGB", "#RRGGBB" or "#RRGGBBAA", with or without '#', in either case. On failure
    // returns false and leaves `color` as it was.
    static bool TryParseHtml(std::string_view html, Color& color);
    // h, s and v in [0, 1]; a grey has hue 0. Alpha is ignored.
    static void RGBToHSV(Color color, float& h, float& s, float& v);
    // Hue wraps around, so 1 is red again; alpha is 1.
    static Color HSVToRGB(float h, float s, float v);

    constexpr Color& operator*=(Color o) {
        r *= o.r;
        g *= o.g;
        b *= o.b;
        a *= o.a;
        return *this;
    }
    constexpr Color& operator*=(float f) {
        r *= f;
        g *= f;
        b *= f;
        a *= f;
        return *this;
    }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color operator*(Color a, Color b) {
    return a *= b;
}
constexpr Color operator*(Color c, float f) {
    return c *= f;
}
constexpr Color operator*(float f, Color c) {
    return c *= f;
}

// A colour of four bytes, as textures and vertex colours store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
        : r(r), g(g), b(b), a(a) {}
    // Each channel clamped to [0, 1], times 255, rounded to the nearest byte.
    explicit Color32(Color c);

    constexpr bool operator==(const Color32&) const = default;
};

constexpr Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

// Upper-case hex without '#': "FF8000" and "FF8000FF".
std::string ToHtmlRGB(Color color);
std::string ToHtmlRGBA(Color color);

std::ostream& operator<<(std::ostream& out, Color c);

} // namespace engine
