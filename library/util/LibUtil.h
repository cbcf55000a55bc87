#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture2D;
}

namespace library {

// The library's static toolbox: number and time texts for the screens, time stamps, big-endian
// writers for the socket frame, the system language key, parsing with defaults, geometry tests,
// texture scaling and string helpers. Every text is locale-independent.
class LibUtil final {
public:
    // Short number text: "???" for NaN or infinity; from 1000 three significant digits and a
    // suffix ("K", "M", "B", "T", "aa" ... "zz"); below that the whole part, below 1 two cut
    // decimals. A negative value is its magnitude's text after "-".
    static std::string ShowDoubleInShortString(double iValue);

    // Time texts. Integer division truncates and the remainder keeps the value's sign, so a
    // negative count gives negative parts ("00:-05"); parts have at least two digits.
    static std::string ShowTimeMMSS(int timeInSeconds);
    static std::string showTimeHHMM(int timeInSeconds);
    static std::string showTimeHHMMSS(int timeInSeconds);
    // The span's hour within its day, minute and second.
    static std::string showTimeHHMMSS(std::chrono::seconds span);
    // "01M 15S" or "45S" under an hour when `shorString`, else "01H 00M 00S".
    static std::string showTimeHHMMSS(int timeInSeconds, bool shorString);
    // The largest unit only: "01D", "02H", "02M" or "45S".
    static std::string showTimeDDHHMMSS(int timeInSeconds);
    static std::string showTimeDDHHMMSSLong(int timeInSeconds);
    // "1.5 KB": one decimal, rounded half away from zero, up to "GB".
    static std::string FormatFileSize(std::int64_t size);

    // UTC seconds since 1970, from the injected clock (never local time).
    static std::int64_t GetTimeStamp();
    static double ConvertDateTimeInt(std::chrono::system_clock::time_point time);
    static std::chrono::system_clock::time_point ConvertIntDateTime(double d);
    // The local hour of day, 0 to 23.
    static int GetHour();

    // Big-endian writers; each returns the position after what it wrote and throws
    // BufferOverrunError, writing nothing, when the bytes do not fit.
    static int writeLong(std::span<std::uint8_t> bytes, int pos, std::int64_t value);
    static int writeInt(std::span<std::uint8_t> bytes, int pos, std::int32_t value);
    static int writeShort(std::span<std::uint8_t> bytes, int pos, std::int16_t value);
    static int writeBytes(std::span<std::uint8_t> bytes, int pos, std::span<const std::uint8_t> valuesBytes);

    // The language key ("zh", "zhtw", "fr", ... or "en") of the device's system language,
    // logged as "系统语言：" and the locale name.
    static std::string getSystemLanguage();
    // The key for a POSIX or BCP 47 locale name such as "zh_TW.UTF-8" or "pt-BR".
    static std::string languageKeyForLocale(std::string_view localeName);

    // The number in `value` (surrounding spaces and a leading "+" allowed), or the default when
    // there is no text or it does not parse whole.
    static double ParseDouble(std::optional<std::string_view> value, double defaultValue);
    static float ParseFloat(std::optional<std::string_view> value, float defaultValue);
    static int ParseInt(std::optional<std::string_view> value, int defaultValue);
    // Exactly "true"/"1" or "false"/"0"; anything else gives the default.
    static bool ParseBool(std::optional<std::string_view> value, bool defaultValue);

    // Radians in -pi..pi, positive counter-clockwise from `from` to `to`.
    static float SignedAngle(engine::Vector2 from, engine::Vector2 to);
    // True when the directions' dot product is below `minDOT` (pinch and rotation gestures).
    static bool Vector2MovedInOppositeDirections(engine::Vector2 a, engine::Vector2 b, float minDOT);
    // `angle` is the sector's full opening in degrees.
    static bool PointInSector(engine::Vector3 origin, engine::Vector3 dir, float angle, float radius,
                              engine::Vector3 point);
    static bool PointInRect(engine::Vector3 origin, engine::Vector3 dir, float height, float width,
                            engine::Vector3 point);
    // Appends the lattice points with |dx| + |dy| <= step around `p`, in diagonal runs.
    static void getRhombusPoints(engine::Vector2 p, int step, std::vector<engine::Vector2>& list);
    // Appends `stepLength` points from `start` towards `end`, one diagonal lattice step apart.
    static void getEdgePoint(engine::Vector2 start, engine::Vector2 end, int stepLength,
                             std::vector<engine::Vector2>& list);
    // The angle at the centre of a circle of radius `dr` spanned by a chord of 2 * `sr`.
    static float CircleLayout(float sr, float dr, bool rad);
    // A new texture scaled by `scaleFactor` (above 0); null, logged, for a factor that is not.
    // The pixels are set but not applied: uploading is the caller's.
    static std::shared_ptr<engine::Texture2D> ScaleTextureBilinear(const engine::Texture2D& originalTexture,
                                                                   float scaleFactor);

    // The text before the first ".".
    static std::string getPathNoExtensions(std::string_view path);
    static std::string changePathExtensions(std::string_view path, std::string_view changeStr);
    // Splits at every character of `delimiter`, keeping empty parts.
    static std::vector<std::string> splitString(std::string_view str, std::string_view delimiter);
    static std::vector<char> intToCharArray(int value);
    // ASCII letters in lower case; other bytes, UTF-8 included, as they are.
    static std::string lowerCase(std::string_view text);
    // A label with numbered places: each "{n}" becomes args[n] and "{{" and "}}" stand for one
    // brace. A place whose number is not an index of `args`, or that is not a number, stays as
    // written, so a malformed label shows as it stands instead of failing.
    static std::string FormatPlaces(std::string_view format, std::span<const std::string> args);

    // The T on `go` or on its nearest ancestor that has one; null for no object.
    template <class T>
    static std::shared_ptr<T> FindInParents(const engine::GameObject* go) {
        return go == nullptr ? nullptr : go->getComponentInParent<T>();
    }
};

} // namespace library
