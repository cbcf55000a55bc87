/*
 * A collection of stateless helpers: short texts for numbers, times and file sizes, tolerant
 * parsing, big-endian writing into byte buffers, locale lookup, plane and space geometry, texture
 * scaling and string handling. The methods keep nothing between calls; apart from their arguments,
 * a few read the engine clock or the environment. The parsers hand back the caller's default on
 * bad input, whereas the byte writers throw when the buffer is too small. The integer writers all
 * go through writeBytes, which holds the one bounds check.
 */
#include "library/util/LibUtil.h"

#include "engine/core/Clock.h"
#include "engine/render/Texture2D.h"
#include "library/util/BufferOverrunError.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace library {
namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kSqrt2 = 1.4142135f;

// Suffix k - 1 stands for 1000 to the power k.
const std::array<std::string, 30>& shortStrs() {
    // Indices 0 to 3 are K, M, B and T, and 4 to 29 are the doubled letters "aa" to "zz". So 1e15,
    // with k = 5, takes index 4 and ends in "aa".
    static const std::array<std::string, 30> suffixes = [] {
        std::array<std::string, 30> s{"K", "M", "B", "T"};
        for (int i = 0; i < 26; ++i) {
            s[4 + i] = std::string(2, static_cast<char>('a' + i));
        }
        return s;
    }();
    return suffixes;
}

// At least two digits, the sign in front: -5 gives "-05".
std::string twoDigits(long long value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

// Gives the fewest digits that read back as the same float, so 0.12f prints as "0.12" without
// trailing noise.
std::string shortestFloat(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The whole trimmed text must be one number: "12abc", blank text and a value out of range for the
// type all give the default.
template <class Number>
Number parseNumber(std::optional<std::string_view> value, Number defaultValue) {
    if (!value) {
        return defaultValue;
    }
    std::string_view text = trimmed(*value);
    // from_chars accepts no leading plus, so one is removed here. "+-5" keeps its plus and
    // therefore fails, instead of being read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    Number parsed{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        return defaultValue;
    }
    return parsed;
}

// Writes `value` most significant byte first.
template <class Int>
int writeBigEndian(std::span<std::uint8_t> bytes, int pos, Int value) {
    std::array<std::uint8_t, sizeof(Int)> big{};
    // Shifting is done on the unsigned type so that negative values give their two's complement
    // bytes: the 16-bit value -2 is written as FF FE.
    auto bits = static_cast<std::make_unsigned_t<Int>>(value);
    for (std::size_t i = sizeof(Int); i-- > 0;) {
        big[i] = static_cast<std::uint8_t>(bits & 0xFF);
        bits = static_cast<decltype(bits)>(bits >> 8);
    }
    return LibUtil::writeBytes(bytes, pos, big);
}

} // namespace

// From 1000 up, three to five digits of the rounded mantissa are kept and the rest cut off:
// 1234567 becomes 1.23457e+06 and then "1.23M", and 123456 gives "123.45K". Values from 1 up to
// there lose their fraction, so 999.5 gives "999"; below 1 two decimals are kept, so 0.129 gives
// "0.12".
std::string LibUtil::ShowDoubleInShortString(double iValue) {
    if (!std::isfinite(iValue)) {
        return "???";
    }
    if (iValue < 0) {
        return "-" + ShowDoubleInShortString(-iValue);
    }
    // Rounding to six significant digits comes first: 999.9999 is already 1.00000e+03.
    char scientific[32];
    const auto written =
        std::to_chars(scientific, scientific + sizeof scientific, iValue, std::chars_format::scientific, 5);
    const std::string_view text(scientific, written.ptr);
    std::string_view exponentText = text.substr(text.find('e') + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (exponent >= 3) {
        // The six significant digits without their point, so that the point can be put back after
        // one, two or three of them.
        const std::string mantissa = std::string(1, text[0]) + std::string(text.substr(2, 5));
        const int whole = exponent % 3 + 1;
        const int kept = exponent % 3 + 3;
        // At least 1 here, since the exponent is 3 or more, so the index group - 1 below cannot be
        // negative. Exponents 90 to 92 give group 30, the last one with a suffix; from 93 on the
        // placeholder stays.
        const int group = exponent / 3;
        std::string suffix = "sss";
        if (group > static_cast<int>(shortStrs().size())) {
            spdlog::warn("超过1e+90的长度短字符无法支持了");
        } else {
            suffix = shortStrs()[static_cast<std::size_t>(group - 1)];
        }
        return mantissa.substr(0, static_cast<std::size_t>(whole)) + "." +
               mantissa.substr(static_cast<std::size_t>(whole), static_cast<std::size_t>(kept - whole)) +
               suffix;
    }
    if (iValue < 1) {
        // Cast to float first because the shortest text is wanted for the float, not for the
        // double.
        return shortestFloat(static_cast<float>(std::trunc(iValue * 100) / 100));
    }
    return std::to_string(static_cast<long long>(std::floor(iValue)));
}

// Minutes are not wrapped into hours: 3725 seconds give "62:05".
std::string LibUtil::ShowTimeMMSS(int timeInSeconds) {
    return twoDigits(timeInSeconds / 60) + ":" + twoDigits(timeInSeconds % 60);
}

std::string LibUtil::showTimeHHMM(int timeInSeconds) {
    return twoDigits(timeInSeconds / 3600) + ":" + twoDigits(timeInSeconds % 3600 / 60);
}

std::string LibUtil::showTimeHHMMSS(int timeInSeconds) {
    return twoDigits(timeInSeconds / 3600) + ":" + twoDigits(timeInSeconds % 3600 / 60) + ":" +
           twoDigits(timeInSeconds % 60);
}

// Hours wrap at a day and the days are dropped, unlike in the int overload: 90000 seconds give
// "01:00:00" here and "25:00:00" there.
std::string LibUtil::showTimeHHMMSS(std::chrono::seconds span) {
    const long long s = span.count();
    return twoDigits(s / 3600 % 24) + ":" + twoDigits(s % 3600 / 60) + ":" + twoDigits(s % 60);
}

// The short form leaves out leading units that are zero, but only below one hour: 45 gives "45S",
// 125 gives "02M 05S" and 3600 gives "01H 00M 00S".
std::string LibUtil::showTimeHHMMSS(int timeInSeconds, bool shorString) {
    if (shorString && timeInSeconds >= -3599 && timeInSeconds <= 3599) {
        const int s = timeInSeconds % 3600;
        if (s <= -60 || s >= 60) {
            return twoDigits(s / 60) + "M " + twoDigits(s % 60) + "S";
        }
        return twoDigits(s % 60) + "S";
    }
    return twoDigits(timeInSeconds / 3600) + "H " + twoDigits(timeInSeconds % 3600 / 60) + "M " +
           twoDigits(timeInSeconds % 60) + "S";
}

// Shows only the largest unit that is not zero and cuts the rest off: 90000 gives "01D" and 7300
// gives "02H".
std::string LibUtil::showTimeDDHHMMSS(int timeInSeconds) {
    if (timeInSeconds >= 86400) {
        return twoDigits(timeInSeconds / 86400) + "D";
    }
    const int inDay = timeInSeconds % 86400;
    if (inDay >= 3600) {
        return twoDigits(inDay / 3600) + "H";
    }
    if (inDay % 3600 >= 60) {
        return twoDigits(inDay % 3600 / 60) + "M";
    }
    return twoDigits(inDay % 60) + "S";
}

// Shows all four units: 93784 gives "01:02:03:04".
std::string LibUtil::showTimeDDHHMMSSLong(int timeInSeconds) {
    return twoDigits(timeInSeconds / 86400) + ":" + twoDigits(timeInSeconds % 86400 / 3600) + ":" +
           twoDigits(timeInSeconds % 3600 / 60) + ":" + twoDigits(timeInSeconds % 60);
}

std::string LibUtil::FormatFileSize(std::int64_t size) {
    static const char* const units[] = {"B", "KB", "MB", "GB"};
    double value = static_cast<double>(size);
    std::size_t unit = 0;
    // Stops at the last unit, so 5 * 1024 GB is shown as "5120.0 GB". Negative sizes never enter
    // the loop and stay in bytes.
    while (value >= 1024 && unit + 1 < std::size(units)) {
        value /= 1024;
        ++unit;
    }
    // The quotients of powers of 1024 are exact in binary, so ties like 1.25 are real ties.
    const long long tenths = std::llround(value * 10);
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10) +
           " " + units[unit];
}

std::int64_t LibUtil::GetTimeStamp() {
    return engine::Clock::current().utcSeconds();
}

double LibUtil::ConvertDateTimeInt(std::chrono::system_clock::time_point time) {
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

std::chrono::system_clock::time_point LibUtil::ConvertIntDateTime(double d) {
    // The cast cuts off whatever is finer than one tick of the system clock.
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(d)));
}

int LibUtil::GetHour() {
    return engine::Clock::current().localNow().hour;
}

int LibUtil::writeLong(std::span<std::uint8_t> bytes, int pos, std::int64_t value) {
    return writeBigEndian(bytes, pos, value);
}

int LibUtil::writeInt(std::span<std::uint8_t> bytes, int pos, std::int32_t value) {
    return writeBigEndian(bytes, pos, value);
}

int LibUtil::writeShort(std::span<std::uint8_t> bytes, int pos, std::int16_t value) {
    return writeBigEndian(bytes, pos, value);
}

// Returns the position after the last byte written, so calls can be chained by passing each result
// on as the next `pos`. When it throws, the buffer is unchanged.
int LibUtil::writeBytes(std::span<std::uint8_t> bytes, int pos, std::span<const std::uint8_t> valuesBytes) {
    // `pos` is compared with the size before the subtraction, which is unsigned and would
    // otherwise wrap to a huge value and let the write through. A `pos` equal to the size passes
    // only for an empty value.
    if (pos < 0 || static_cast<std::size_t>(pos) > bytes.size() ||
        valuesBytes.size() > bytes.size() - static_cast<std::size_t>(pos)) {
        throw BufferOverrunError("cannot write " + std::to_string(valuesBytes.size()) + " bytes at " +
                                 std::to_string(pos) + " into a buffer of " + std::to_string(bytes.size()));
    }
    std::copy(valuesBytes.begin(), valuesBytes.end(), bytes.begin() + pos);
    return pos + static_cast<int>(valuesBytes.size());
}

std::string LibUtil::getSystemLanguage() {
    // The POSIX order of precedence, after GNU's list of preferred languages.
    std::string name;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            // LANGUAGE may list several languages separated by colons; of "de:en" only "de" is
            // used.
            name = std::string(value).substr(0, std::string(value).find(':'));
            break;
        }
    }
    spdlog::info("系统语言：{}", name);
    return languageKeyForLocale(name);
}

// The language is the part before the first separator, and everything outside the known list
// becomes "en": "pt_BR.UTF-8" gives "pt" and "nl_NL" gives "en". Chinese also looks at script and
// region, so "zh_TW" and "zh-Hant" give "zhtw" while "zh_CN" gives "zh".
std::string LibUtil::languageKeyForLocale(std::string_view localeName) {
    const std::string lower = lowerCase(localeName);
    const std::string language = lower.substr(0, lower.find_first_of("_-.@"));
    if (language == "zh") {
        const bool traditional =
            lower.find("hant") != std::string::npos || lower.find("_tw") != std::string::npos ||
            lower.find("-tw") != std::string::npos || lower.find("_hk") != std::string::npos ||
            lower.find("-hk") != std::string::npos || lower.find("_mo") != std::string::npos ||
            lower.find("-mo") != std::string::npos;
        return traditional ? "zhtw" : "zh";
    }
    if (language == "in") {
        return "id"; // the older code for Indonesian
    }
    static const char* const keys[] = {"ar", "fr", "de", "id", "it", "ja", "ko",
                                       "pt", "ru", "es", "th", "tr", "vi"};
    for (const char* key : keys) {
        if (language == key) {
            return key;
        }
    }
    return "en";
}

double LibUtil::ParseDouble(std::optional<std::string_view> value, double defaultValue) {
    return parseNumber(value, defaultValue);
}

float LibUtil::ParseFloat(std::optional<std::string_view> value, float defaultValue) {
    return parseNumber(value, defaultValue);
}

int LibUtil::ParseInt(std::optional<std::string_view> value, int defaultValue) {
    return parseNumber(value, defaultValue);
}

// Matches exactly, with no trimming or case folding, so "True" and " 1" give the default. A
// missing value equals none of the texts and ends there too.
bool LibUtil::ParseBool(std::optional<std::string_view> value, bool defaultValue) {
    if (value == "true" || value == "1") {
        return true;
    }
    if (value == "false" || value == "0") {
        return false;
    }
    return defaultValue;
}

// In radians, from -pi to pi, positive when `to` lies counter-clockwise of `from`: (1, 0) to (0,
// 1) gives pi / 2. Both atan2 arguments scale with the lengths, so the vectors need not be
// normalised.
float LibUtil::SignedAngle(engine::Vector2 from, engine::Vector2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, engine::Vector2::Dot(from, to));
}

bool LibUtil::Vector2MovedInOppositeDirections(engine::Vector2 a, engine::Vector2 b, float minDOT) {
    return engine::Vector2::Dot(a.normalized(), b.normalized()) < minDOT;
}

bool LibUtil::PointInSector(engine::Vector3 origin, engine::Vector3 dir, float angle, float radius,
                            engine::Vector3 point) {
    const engine::Vector3 toPoint = point - origin;
    if (toPoint.magnitude() > radius) {
        return false;
    }
    // Rounding can push the product of two unit vectors just past 1, where acos gives NaN and a
    // point straight ahead would be rejected; the clamp prevents that.
    const float cosine =
        std::clamp(engine::Vector3::Dot(dir.normalized(), toPoint.normalized()), -1.0f, 1.0f);
    // `angle` is the full opening in degrees, half on each side of `dir`: with 90, a point must
    // lie less than 45 degrees off.
    return std::acos(cosine) * kRadToDeg < angle / 2;
}

// `origin` is the middle of the near edge, and the rectangle runs `height` along `dir` with half
// of `width` on either side. The sideways distance is what remains after taking away the part
// along the axis; points on the border count as inside.
bool LibUtil::PointInRect(engine::Vector3 origin, engine::Vector3 dir, float height, float width,
                          engine::Vector3 point) {
    const engine::Vector3 axis = dir.normalized();
    const engine::Vector3 toPoint = point - origin;
    const float along = engine::Vector3::Dot(toPoint, axis);
    if (along < 0 || along > height) {
        return false;
    }
    return (toPoint - axis * along).magnitude() <= width / 2;
}

// Appends the grid points of a diamond around `p` as diagonal rows: the first loop takes step + 1
// rows of step + 1 points, the second the step rows of step points lying between them. For step 2
// that is 9 + 4 = 13 points, each once.
void LibUtil::getRhombusPoints(engine::Vector2 p, int step, std::vector<engine::Vector2>& list) {
    const float s = static_cast<float>(step);
    const float diagonal = engine::Vector2::Distance({p.x - s, p.y}, {p.x, p.y + s});
    // Equals `step` again; rounding is needed because a float quotient just below the whole number
    // would lose a point when cut to int.
    const int length = static_cast<int>(std::nearbyint(diagonal / kSqrt2));
    for (int k = 0; k <= step; ++k) {
        const float f = static_cast<float>(k);
        getEdgePoint({p.x - s + f, p.y - f}, {p.x + f, p.y + s - f}, length + 1, list);
    }
    for (int k = 0; k < step; ++k) {
        const float f = static_cast<float>(k);
        getEdgePoint({p.x - s + 1 + f, p.y - f}, {p.x + f, p.y + s - 1 - f}, length, list);
    }
}

void LibUtil::getEdgePoint(engine::Vector2 start, engine::Vector2 end, int stepLength,
                           std::vector<engine::Vector2>& list) {
    const engine::Vector2 direction = (end - start).normalized();
    for (int i = 0; i < stepLength; ++i) {
        // On a 45-degree line the unit direction times the square root of 2 moves exactly one cell
        // in x and one in y, so this suits diagonal rows only. The number of points comes from
        // stepLength; `end` gives just the direction.
        list.push_back(start + direction * static_cast<float>(i) * kSqrt2);
    }
}

float LibUtil::CircleLayout(float sr, float dr, bool rad) {
    // The law of cosines for a triangle with two sides `dr` and a base of 2 * sr, which gives the
    // angle at the centre. For sr 1 and dr 2 the cosine is (8 - 4) / 8 = 0.5, so 60 degrees. `sr`
    // must not exceed `dr`, or the argument drops below -1 and the result is NaN.
    const float angle = std::acos((2 * dr * dr - (2 * sr) * (2 * sr)) / (2 * dr * dr));
    return rad ? angle : angle * kRadToDeg;
}

std::shared_ptr<engine::Texture2D> LibUtil::ScaleTextureBilinear(const engine::Texture2D& originalTexture,
                                                                 float scaleFactor) {
    // Written as a negated comparison so that NaN is rejected as well.
    if (!(scaleFactor > 0) || !std::isfinite(scaleFactor)) {
        spdlog::error("ScaleTextureBilinear: scale factor {} is not above 0", scaleFactor);
        return nullptr;
    }
    const int width = originalTexture.width();
    const int height = originalTexture.height();
    // Rounded up, so a small texture never shrinks to zero pixels: 3 pixels at 0.5 give 2.
    const int newWidth = static_cast<int>(std::ceil(static_cast<float>(width) * scaleFactor));
    const int newHeight = static_cast<int>(std::ceil(static_cast<float>(height) * scaleFactor));
    auto scaled = std::make_shared<engine::Texture2D>(newWidth, newHeight, originalTexture.name());
    const float inverse = 1 / scaleFactor;
    for (int y = 0; y < newHeight; ++y) {
        const float sy = inverse * static_cast<float>(y);
        const int y0 = std::min(static_cast<int>(std::floor(sy)), height - 1);
        // In the last row both neighbours are the same row, so the border colour is repeated
        // instead of reading outside the texture. At scale 2 and height 3, y = 5 maps to 2.5 and
        // blends row 2 with itself.
        const int y1 = std::min(y0 + 1, height - 1);
        const float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < newWidth; ++x) {
            const float sx = inverse * static_cast<float>(x);
            const int x0 = std::min(static_cast<int>(std::floor(sx)), width - 1);
            const int x1 = std::min(x0 + 1, width - 1);
            const float fx = sx - static_cast<float>(x0);
            const engine::Color p00 = originalTexture.getPixel(x0, y0);
            const engine::Color p10 = originalTexture.getPixel(x1, y0);
            const engine::Color p01 = originalTexture.getPixel(x0, y1);
            const engine::Color p11 = originalTexture.getPixel(x1, y1);
            const auto blend = [&](float c00, float c10, float c01, float c11) {
                const float v =
                    (1 - fy) * (1 - fx) * c00 + (1 - fy) * fx * c10 + fy * (1 - fx) * c01 + fy * fx * c11;
                return std::clamp(v, 0.0f, 1.0f);
            };
            scaled->setPixel(x, y,
                             {blend(p00.r, p10.r, p01.r, p11.r), blend(p00.g, p10.g, p01.g, p11.g),
                              blend(p00.b, p10.b, p01.b, p11.b), blend(p00.a, p10.a, p01.a, p11.a)});
        }
    }
    return scaled;
}

std::string LibUtil::getPathNoExtensions(std::string_view path) {
    // Cuts at the first dot, so "a/b.prefab.meta" gives "a/b"; without a dot find returns npos and
    // the whole path is kept.
    return std::string(path.substr(0, path.find('.')));
}

std::string LibUtil::changePathExtensions(std::string_view path, std::string_view changeStr) {
    // `changeStr` must bring its own dot: "a/b.png" with ".jpg" gives "a/b.jpg".
    return getPathNoExtensions(path) + std::string(changeStr);
}

std::vector<std::string> LibUtil::splitString(std::string_view str, std::string_view delimiter) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        // `delimiter` is a set of single characters, not one separator text: "a,b;c" split by ",;"
        // gives three parts. Neighbouring separators give empty parts, so "a,,b" gives "a", "" and
        // "b", and the result has at least one element.
        const std::size_t at = str.find_first_of(delimiter, begin);
        parts.emplace_back(
            str.substr(begin, at == std::string_view::npos ? std::string_view::npos : at - begin));
        if (at == std::string_view::npos) {
            return parts;
        }
        begin = at + 1;
    }
}

std::vector<char> LibUtil::intToCharArray(int value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Just the sign and digits, with no terminating zero; the longest int text has 11 characters
    // and fits the buffer.
    return std::vector<char>(buffer, result.ptr);
}

std::string LibUtil::lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Replaces "{0}", "{1}" and so on by the arguments, and turns doubled braces into single ones. A
// placeholder that is not a plain number or has no argument is copied as it stands: with two
// arguments "{5}" stays "{5}". Inserted text is not scanned again, so braces inside an argument
// are harmless to the format.
std::string LibUtil::FormatPlaces(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i + 1);
            std::size_t index = 0;
            const char* first = format.data() + i + 1;
            // Without a closing brace the range is empty, so nothing is parsed and the brace is
            // copied as ordinary text.
            const char* last = close == std::string_view::npos ? first : format.data() + close;
            const auto parsed = std::from_chars(first, last, index);
            if (close != std::string_view::npos && last > first && parsed.ec == std::errc() &&
                parsed.ptr == last && index < args.size()) {
                out += args[index];
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace library
