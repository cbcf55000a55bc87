/*
 * Converts colours between float channels, bytes, hex text and hue, saturation and value. Hex text
 * passes through Color32 both ways: parsing builds four bytes and then a Color, and the hex
 * writers round to bytes first. The HSV functions work on the floats directly, without that
 * rounding.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

namespace engine {
namespace {

std::uint8_t toByte(float channel) {
    // Clamping first keeps the cast in range; 0.5 becomes 127.5, which rounds to the even 128.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// Reads `html` as one byte per `digitsPerByte` hex digits; a single digit d stands for dd.
std::optional<Color32> parseBytes(std::string_view html, std::size_t digitsPerByte) {
    // Alpha starts at 255, so text without alpha digits is opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < html.size(); ++i) {
        std::optional<int> digit = hexDigit(html[i]);
        if (!digit) {
            return std::nullopt;
        }
        std::uint8_t& byte = bytes[i / digitsPerByte];
        // Times 17 doubles a digit: 8 gives 136, or 0x88. With two digits the first moves up as
        // the second arrives: "80" gives 8, then 8 * 16 + 0 = 128.
        byte = static_cast<std::uint8_t>(digitsPerByte == 1 ? *digit * 17 : byte * 16 + *digit);
    }
    return Color32{bytes[0], bytes[1], bytes[2], bytes[3]};
}

std::string toHex(Color32 c, bool withAlpha) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (std::uint8_t byte : {c.r, c.g, c.b, c.a}) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return withAlpha ? hex : hex.substr(0, 6);
}

} // namespace

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool Color::TryParseHtml(std::string_view html, Color& color) {
    if (!html.empty() && html.front() == '#') {
        html.remove_prefix(1);
    }
    // Stays empty for any other length, which then fails the same way as a bad digit.
    std::optional<Color32> bytes;
    if (html.size() == 3) {
        bytes = parseBytes(html, 1);
    } else if (html.size() == 6 || html.size() == 8) {
        bytes = parseBytes(html, 2);
    }
    if (!bytes) {
        return false;
    }
    color = Color(*bytes);
    return true;
}

void Color::RGBToHSV(Color color, float& h, float& s, float& v) {
    float max = std::max({color.r, color.g, color.b});
    float min = std::min({color.r, color.g, color.b});
    float chroma = max - min;
    v = max;
    s = max > 0.0f ? chroma / max : 0.0f;
    if (chroma <= 0.0f) {
        h = 0.0f;
        return;
    }
    // Which sixth of the hue circle: red at 0, green at 2, blue at 4.
    float sixth;
    if (max == color.r) {
        sixth = (color.g - color.b) / chroma;
    } else if (max == color.g) {
        sixth = 2.0f + (color.b - color.r) / chroma;
    } else {
        sixth = 4.0f + (color.r - color.g) / chroma;
    }
    // Wraps the negative sixths of reds that lean to blue: (1, 0, 0.5) gives -0.5, so the hue is
    // about 0.917.
    h = Mathf::Repeat(sixth / 6.0f, 1.0f);
    if (h >= 1.0f) {
        h = 0.0f;
    }
}

Color Color::HSVToRGB(float h, float s, float v) {
    float sixth = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat can return 1 itself, making sixth 6; index then stays 5 with f = 1, where q equals p
    // and the result matches hue 0.
    int index = std::clamp(Mathf::FloorToInt(sixth), 0, 5);
    float f = sixth - static_cast<float>(index);
    // p is the lowest channel, q falls and t rises across a sixth. With h = 0.25 and s = v = 1,
    // index is 1 and f is 0.5, giving (0.5, 1, 0).
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (index) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

Color32::Color32(Color c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

std::string ToHtmlRGB(Color color) {
    return toHex(Color32(color), false);
}

std::string ToHtmlRGBA(Color color) {
    return toHex(Color32(color), true);
}

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

} // namespace engine
