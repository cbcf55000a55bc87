/*
 * Pins the results of the LibUtil helpers: number and time texts, byte writers, language keys,
 * parsing, geometry, texture scaling, paths and label formatting. Most tests run a table of inputs
 * and expected results through one helper, with SCOPED_TRACE naming the failing row. The helpers
 * are called statically, but some read process-wide state such as the installed clock or the
 * environment, and those tests put their changes back before they end. Only the parent search
 * needs game objects, so it alone uses the engine fixture.
 */
#include "library/util/LibUtil.h"

#include "engine/core/Clock.h"
#include "engine/render/Texture2D.h"
#include "library/util/BufferOverrunError.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <set>

namespace library {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(LibUtilTest, ShortNumberText) {
    struct Case {
        double value;
        const char* text;
    };
    // From 1 upwards the value behaves as if rounded to a whole number before the suffix is
    // chosen: 999.9999 becomes 1000 and shows 1.00K, and 999999.6 shows 1.00M. The two decimals
    // are then cut, not rounded: 12345 is 12.345K and shows 12.34K. Below 1 there is no rounding
    // either, so 0.999 shows 0.99. Past T the suffixes are letter pairs from aa at 1e15 to zz at
    // 1e90.
    const Case cases[] = {
        {999.4, "999"},        {999.9999, "1.00K"},
        {1e6, "1.00M"},        {0.999, "0.99"},
        {1e12, "1.00T"},       {1e15, "1.00aa"},
        {1234567, "1.23M"},    {12345, "12.34K"},
        {123456, "123.45K"},   {999999.6, "1.00M"},
        {1000, "1.00K"},       {0, "0"},
        {0.567, "0.56"},       {5, "5"},
        {1e90, "1.00zz"},      {4.56e91, "45.60zz"},
        {-1234, "-1.23K"},     {-0.567, "-0.56"},
        {std::nan(""), "???"}, {INFINITY, "???"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LibUtil::ShowDoubleInShortString(c.value), c.text);
    }
}

TEST(LibUtilTest, ShortNumberPastTheSuffixesSaysSoInTheLog) {
    tests::LogCapture log;
    // A value beyond the last suffix still yields a text, and the log entry is the only sign that
    // the range was left.
    EXPECT_EQ(LibUtil::ShowDoubleInShortString(2e93), "2.00sss");
    EXPECT_TRUE(log.contains("超过1e+90的长度短字符无法支持了"));
}

TEST(LibUtilTest, TimeTexts) {
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    // 90061 seconds is one day, one hour, one minute and one second. The number overload lets
    // hours run on to 25, while the chrono overload drops the day and shows 01. The short form
    // leaves out leading zero units but keeps later ones, so 3600 shows 01H 00M 00S.
    // showTimeDDHHMMSS gives just the largest unit: 90000 is a day and an hour and shows 01D.
    // Negative times carry the sign on each part, as -65 splits into -1 and -5.
    const Case cases[] = {
        {"MMSS over an hour", LibUtil::ShowTimeMMSS(3725), "62:05"},
        {"MMSS under a minute", LibUtil::ShowTimeMMSS(59), "00:59"},
        {"MMSS negative", LibUtil::ShowTimeMMSS(-65), "-01:-05"},
        {"HHMM", LibUtil::showTimeHHMM(3725), "01:02"},
        {"HHMMSS past a day", LibUtil::showTimeHHMMSS(90061), "25:01:01"},
        {"span drops whole days", LibUtil::showTimeHHMMSS(std::chrono::seconds(90061)), "01:01:01"},
        {"short with minutes", LibUtil::showTimeHHMMSS(75, true), "01M 15S"},
        {"short seconds only", LibUtil::showTimeHHMMSS(45, true), "45S"},
        {"short at an hour", LibUtil::showTimeHHMMSS(3600, true), "01H 00M 00S"},
        {"short negative", LibUtil::showTimeHHMMSS(-75, true), "-01M -15S"},
        {"long form asked", LibUtil::showTimeHHMMSS(75, false), "00H 01M 15S"},
        {"days", LibUtil::showTimeDDHHMMSS(90000), "01D"},
        {"hours", LibUtil::showTimeDDHHMMSS(7200), "02H"},
        {"minutes", LibUtil::showTimeDDHHMMSS(125), "02M"},
        {"seconds", LibUtil::showTimeDDHHMMSS(45), "45S"},
        {"DDHHMMSS long", LibUtil::showTimeDDHHMMSSLong(90061), "01:01:01:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(LibUtilTest, FileSizeText) {
    struct Case {
        std::int64_t size;
        const char* text;
    };
    // Each unit is 1024 of the one before. 1280 is 1.25 KB and shows 1.3, so a half goes up. GB is
    // the largest unit, which is why 1 << 42 shows 4096.0 GB. A negative size of this magnitude
    // stays in bytes with its sign.
    const Case cases[] = {
        {500, "500.0 B"},   {1023, "1023.0 B"},  {1536, "1.5 KB"},
        {1280, "1.3 KB"},   {1048576, "1.0 MB"}, {std::int64_t{1} << 42, "4096.0 GB"},
        {-500, "-500.0 B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(LibUtil::FormatFileSize(c.size), c.text);
    }
}

TEST(LibUtilTest, TimeStampIsUtcAndHourIsLocal) {
    // The UTC seconds and the local hour are set independently, so the two checks show which of
    // them each helper reads.
    auto clock = std::make_shared<engine::ManualClock>();
    clock->utc = 1'700'000'000;
    clock->local.hour = 23;
    engine::Clock::install(clock);
    EXPECT_EQ(LibUtil::GetTimeStamp(), 1'700'000'000);
    EXPECT_EQ(LibUtil::GetHour(), 23);
    // The installed clock is shared by the whole process, so the manual one is taken out before
    // other tests can read it.
    engine::Clock::install(nullptr);

    // The half second must survive the round trip. A double holds 1'700'000'000.5 exactly, so a
    // difference would come from the conversion.
    const auto moment = LibUtil::ConvertIntDateTime(1'700'000'000.5);
    EXPECT_DOUBLE_EQ(LibUtil::ConvertDateTimeInt(moment), 1'700'000'000.5);
    EXPECT_DOUBLE_EQ(LibUtil::ConvertDateTimeInt(std::chrono::system_clock::time_point{}), 0.0);
}

TEST(LibUtilTest, WritersStoreBigEndianAndReturnTheNextPosition) {
    std::array<std::uint8_t, 16> bytes{};
    // Each writer returns the position after its last byte, and that value feeds the next call: 0,
    // 4, 6, 14, 16. The negative short checks two's complement, -2 being stored as FF FE.
    int pos = LibUtil::writeInt(bytes, 0, 0x01020304);
    EXPECT_EQ(pos, 4);
    pos = LibUtil::writeShort(bytes, pos, -2);
    EXPECT_EQ(pos, 6);
    pos = LibUtil::writeLong(bytes, pos, 0x0A0B0C0D0E0F1011);
    EXPECT_EQ(pos, 14);
    const std::array<std::uint8_t, 2> tail{0x6A, 0x73};
    EXPECT_EQ(LibUtil::writeBytes(bytes, pos, tail), 16);
    const std::array<std::uint8_t, 16> expected{1,    2,    3,    4,    0xFF, 0xFE, 0x0A, 0x0B,
                                                0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x6A, 0x73};
    EXPECT_EQ(bytes, expected);
}

TEST(LibUtilTest, WritersRefuseToWriteOutsideTheBuffer) {
    std::array<std::uint8_t, 8> bytes{};
    const std::array<std::uint8_t, 3> three{1, 2, 3};
    struct Case {
        const char* name;
        std::function<int()> write;
    };
    // Each row misses by as little as possible where it can. An int at 5 needs bytes 5 to 8 of a
    // buffer ending at 7, a long needs 8 bytes where the span has 7, and three bytes at 6 need one
    // more than is left. Position 9 is refused even with nothing to write.
    const Case cases[] = {
        {"int past the end",
         [&] {
             return LibUtil::writeInt(bytes, 5, 7);
         }},
        {"long into a short buffer",
         [&] {
             return LibUtil::writeLong(std::span(bytes).first(7), 0, 7);
         }},
        {"negative position",
         [&] {
             return LibUtil::writeShort(bytes, -1, 7);
         }},
        {"position past the end",
         [&] {
             return LibUtil::writeBytes(bytes, 9, {});
         }},
        {"bytes one too many",
         [&] {
             return LibUtil::writeBytes(bytes, 6, three);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.write(), BufferOverrunError);
        // The refusal must come before the first byte is stored, so a failed write leaves no
        // partial value behind.
        EXPECT_EQ(bytes, (std::array<std::uint8_t, 8>{}));
    }
    // The end of the buffer is a valid position as long as nothing is written there, and three
    // bytes at 5 fill it exactly.
    EXPECT_EQ(LibUtil::writeBytes(bytes, 8, {}), 8);
    EXPECT_EQ(LibUtil::writeBytes(bytes, 5, three), 8);
}

TEST(LibUtilTest, LanguageKeyOfTheLocale) {
    struct Case {
        const char* locale;
        const char* key;
    };
    // Only the language part decides, in either case and with '_' or '-' after it; encoding and
    // modifier are ignored. Chinese is the exception: TW, HK or Hant selects zhtw. "in" is the
    // older code for Indonesian and maps to id. A language without a key of its own, such as nb,
    // falls back to en, as do C and an empty locale.
    const Case cases[] = {
        {"zh_CN.UTF-8", "zh"},
        {"zh_TW.UTF-8", "zhtw"},
        {"zh-Hant-HK", "zhtw"},
        {"zh_HK", "zhtw"},
        {"nb_NO.UTF-8", "en"},
        {"pt_BR", "pt"},
        {"fr_FR@euro", "fr"},
        {"in_ID", "id"},
        {"JA_JP", "ja"},
        {"C", "en"},
        {"", "en"},
        {"ar", "ar"},
        {"vi_VN", "vi"},
        {"tr_TR", "tr"},
        {"es-419", "es"},
        {"de_AT", "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(LibUtil::languageKeyForLocale(c.locale), c.key);
    }
}

TEST(LibUtilTest, SystemLanguageComesFromTheEnvironmentAndIsLogged) {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // An optional keeps an unset variable apart from one set to an empty text, so each can be put
    // back as it was.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        // All four are cleared first, since a value from the machine running the test could
        // otherwise decide the result.
        unsetenv(name);
    }
    setenv("LANG", "en_US.UTF-8", 1);
    // LC_ALL must win over LANG, which names a different language so that a wrong choice shows.
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    tests::LogCapture log;
    EXPECT_EQ(LibUtil::getSystemLanguage(), "zhtw");
    EXPECT_TRUE(log.contains("系统语言：zh_TW.UTF-8"));
    // The environment belongs to the whole process. The checks above are non-fatal, so this
    // restore runs even when one of them fails.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) {
            setenv(names[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

TEST(LibUtilTest, ParsingFallsBackToTheDefault) {
    EXPECT_EQ(LibUtil::ParseInt("42", -1), 42);
    // Spaces around the number and a single leading plus are accepted; the table below shows that
    // "+-5" and a lone "+" are not.
    EXPECT_EQ(LibUtil::ParseInt(" +7 ", -1), 7);
    EXPECT_EQ(LibUtil::ParseInt("-7", -1), -7);
    EXPECT_DOUBLE_EQ(LibUtil::ParseDouble("1.5", -1), 1.5);
    EXPECT_DOUBLE_EQ(LibUtil::ParseDouble("1e3", -1), 1000);
    EXPECT_FLOAT_EQ(LibUtil::ParseFloat("0.25", -1), 0.25f);
    struct Case {
        const char* name;
        std::optional<std::string_view> text;
    };
    const Case bad[] = {{"no text", std::nullopt},      {"empty", ""},          {"trailing junk", "4x"},
                        {"comma decimal", "1,5"},       {"double sign", "+-5"}, {"sign only", "+"},
                        {"out of range", "99999999999"}};
    for (const Case& c : bad) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LibUtil::ParseInt(c.text, -1), -1);
        // 99999999999 is too large for an int but an ordinary value for the floating-point
        // parsers, so only ParseInt falls back to the default for it.
        if (std::string_view(c.name) != "out of range") {
            EXPECT_DOUBLE_EQ(LibUtil::ParseDouble(c.text, -1), -1);
            EXPECT_FLOAT_EQ(LibUtil::ParseFloat(c.text, -1), -1);
        }
    }
}

TEST(LibUtilTest, BoolParsingIsExact) {
    struct Case {
        std::optional<std::string_view> text;
        bool defaultValue;
        bool expected;
    };
    // Only "true", "1", "false" and "0" are recognised, exactly as written. Anything else returns
    // the default, which is why "yes" gives true here and "TRUE" gives false.
    const Case cases[] = {{"true", false, true},      {"1", false, true},     {"false", true, false},
                          {"0", true, false},         {"TRUE", false, false}, {"yes", true, true},
                          {std::nullopt, true, true}, {" true", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("<none>"));
        EXPECT_EQ(LibUtil::ParseBool(c.text, c.defaultValue), c.expected);
    }
}

TEST(LibUtilTest, AnglesAndDirections) {
    // The angle is in radians and positive when turning from +x towards +y; swapping the arguments
    // flips the sign.
    EXPECT_FLOAT_EQ(LibUtil::SignedAngle({1, 0}, {0, 1}), std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(LibUtil::SignedAngle({0, 1}, {1, 0}), -std::numbers::pi_v<float> / 2);
    // The last argument is a limit on the cosine between the moves. (1, 0) and (-3, 0.1) give
    // about -0.999, below -0.5, while (1, 0) and (1, 1) give about 0.71.
    EXPECT_TRUE(LibUtil::Vector2MovedInOppositeDirections({1, 0}, {-3, 0.1f}, -0.5f));
    EXPECT_FALSE(LibUtil::Vector2MovedInOppositeDirections({1, 0}, {1, 1}, -0.5f));
    // A vector too short to have a direction counts as not moving.
    EXPECT_FALSE(LibUtil::Vector2MovedInOppositeDirections({1, 0}, {-0.000001f, 0}, -0.5f));
    // The results match twice the arcsine of the first argument over the second: asin(0.7071) is
    // 45 degrees, doubled 90. The flag switches the result to radians, where asin(1) doubled is
    // pi.
    EXPECT_FLOAT_EQ(LibUtil::CircleLayout(std::sqrt(2.0f) / 2, 1, false), 90.0f);
    EXPECT_FLOAT_EQ(LibUtil::CircleLayout(1, 1, true), std::numbers::pi_v<float>);
}

TEST(LibUtilTest, PointInSectorAndRect) {
    struct Case {
        const char* name;
        Vector3 point;
        bool inSector;
        bool inRect;
    };
    // Sector: opening 90 degrees, radius 5. Rect: 4 long, 2 wide. Both along +z from the origin.
    const Case cases[] = {
        {"ahead", {0, 0, 3}, true, true},
        {"inside the edge", {0.9f, 0, 3}, true, true},
        {"on the rect's side", {1, 0, 3}, true, true},
        {"just outside the rect", {1.1f, 0, 3}, true, false},
        {"just outside the sector", {3.1f, 0, 3}, false, false},
        {"past the radius and length", {0, 0, 5.5f}, false, false},
        {"past the length only", {0, 0, 4.5f}, true, false},
        {"behind", {0, 0, -0.1f}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction has length 2 on purpose: it must give only the heading and not stretch the
        // radius or the rect.
        EXPECT_EQ(LibUtil::PointInSector({}, {0, 0, 2}, 90, 5, c.point), c.inSector);
        EXPECT_EQ(LibUtil::PointInRect({}, {0, 0, 2}, 4, 2, c.point), c.inRect);
    }
}

// Turns points into whole pairs that can be compared and put in a set. The two checks come first
// because rounding alone would hide a point that has drifted off the lattice.
std::vector<std::pair<int, int>> rounded(const std::vector<Vector2>& points) {
    std::vector<std::pair<int, int>> out;
    for (const Vector2& p : points) {
        EXPECT_NEAR(p.x, std::round(p.x), 1e-4);
        EXPECT_NEAR(p.y, std::round(p.y), 1e-4);
        out.emplace_back(static_cast<int>(std::round(p.x)), static_cast<int>(std::round(p.y)));
    }
    return out;
}

TEST(LibUtilTest, RhombusPoints) {
    std::vector<Vector2> points;
    LibUtil::getRhombusPoints({3, 4}, 0, points);
    EXPECT_EQ(rounded(points), (std::vector<std::pair<int, int>>{{3, 4}}));

    points.clear();
    LibUtil::getRhombusPoints({3, 4}, 1, points);
    // The order is part of the expectation, with the centre last.
    EXPECT_EQ(rounded(points), (std::vector<std::pair<int, int>>{{2, 4}, {3, 5}, {3, 3}, {4, 4}, {3, 4}}));

    for (int step : {2, 5}) {
        SCOPED_TRACE(step);
        points.clear();
        LibUtil::getRhombusPoints({3, 4}, step, points);
        const auto lattice = rounded(points);
        const std::set<std::pair<int, int>> distinct(lattice.begin(), lattice.end());
        // A rhombus of this step holds (step + 1)² + step² lattice points: 9 + 4 = 13 for step 2
        // and 36 + 25 = 61 for step 5. That count, with no duplicates and no point farther than
        // step from the centre, leaves room for exactly the full rhombus.
        EXPECT_EQ(lattice.size(), static_cast<std::size_t>((step + 1) * (step + 1) + step * step));
        EXPECT_EQ(distinct.size(), lattice.size());
        for (const auto& [x, y] : lattice) {
            EXPECT_LE(std::abs(x - 3) + std::abs(y - 4), step);
        }
    }
}

TEST(LibUtilTest, ScaleTextureBilinear) {
    engine::Texture2D original(2, 2, "tile");
    // Red grows only with x and green only with y, so each axis of the blend can be checked by its
    // own channel.
    original.setPixel32(0, 0, {0, 0, 0, 255});
    original.setPixel32(1, 0, {255, 0, 0, 255});
    original.setPixel32(0, 1, {0, 255, 0, 255});
    original.setPixel32(1, 1, {255, 255, 0, 255});

    const auto scaled = LibUtil::ScaleTextureBilinear(original, 2);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->width(), 4);
    EXPECT_EQ(scaled->height(), 4);
    EXPECT_EQ(scaled->getPixel32(0, 0), original.getPixel32(0, 0));
    // Pixel 1 of the doubled texture samples the source at 1 / 2 = 0.5, halfway between 0 and full
    // red. The tolerance is one step of an 8-bit channel.
    EXPECT_NEAR(scaled->getPixel(1, 0).r, 0.5f, 1.0f / 255);
    EXPECT_NEAR(scaled->getPixel(1, 1).g, 0.5f, 1.0f / 255);
    // The last pixel samples at 3 / 2 = 1.5, past the last source pixel, and must repeat the edge
    // instead of reading beyond it.
    EXPECT_EQ(scaled->getPixel32(3, 3), original.getPixel32(1, 1));

    engine::Texture2D odd(3, 3);
    // 3 * 0.5 is 1.5, which becomes a width of 2.
    EXPECT_EQ(LibUtil::ScaleTextureBilinear(odd, 0.5f)->width(), 2);

    tests::LogCapture log;
    // A factor of zero or NaN gives no usable size, so each call returns null and logs once,
    // making the two entries counted below.
    EXPECT_EQ(LibUtil::ScaleTextureBilinear(original, 0), nullptr);
    EXPECT_EQ(LibUtil::ScaleTextureBilinear(original, std::nanf("")), nullptr);
    EXPECT_EQ(log.count("ScaleTextureBilinear"), 2u);
}

TEST(LibUtilTest, PathAndStringHelpers) {
    // Everything from the first dot goes, so a double extension is removed as a whole.
    EXPECT_EQ(LibUtil::getPathNoExtensions("effect/liuxing.prefab.bytes"), "effect/liuxing");
    EXPECT_EQ(LibUtil::getPathNoExtensions("noextension"), "noextension");
    EXPECT_EQ(LibUtil::changePathExtensions("ui/main.prefab", ".json"), "ui/main.json");
    // Each character of the second argument is a separator of its own, and neighbouring separators
    // leave an empty piece between them. An empty text still yields one empty piece, so the result
    // always has one more piece than there were separators.
    EXPECT_EQ(LibUtil::splitString("a,b;;c", ",;"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(LibUtil::splitString("", ","), (std::vector<std::string>{""}));
    EXPECT_EQ(LibUtil::splitString(",", ","), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(LibUtil::intToCharArray(-120), (std::vector<char>{'-', '1', '2', '0'}));
    // The smallest int has ten digits and a sign. It has no positive counterpart in an int, so a
    // conversion that simply negated it would overflow.
    EXPECT_EQ(LibUtil::intToCharArray(std::numeric_limits<int>::min()).size(), 11u);
}

TEST(LibUtilTest, NumberedPlacesAreFilledAndAMalformedLabelShowsAsWritten) {
    // The third argument looks like a place itself, which exposes a formatter that scans its own
    // output again.
    const std::vector<std::string> args{"12", "<b>", "{1}"};
    struct Case {
        const char* format;
        const char* shown;
    };
    // A place is filled only when plain digits between braces name an existing argument; with
    // three arguments {3} stays as written, and so does a number too large to hold. Doubled braces
    // become single ones, so {{0}} shows {0} and is not filled.
    for (const Case& c : {
             Case{"HP {0} of {0}", "HP 12 of 12"},
             Case{"{2}{1}", "{1}<b>"}, // what a place brings in is not filled again
             Case{"{{0}} is {0}", "{0} is 12"},
             Case{"a } alone, {{ and }}", "a } alone, { and }"},
             Case{"past the end {3}", "past the end {3}"},
             Case{"not a number {x} {-1} {+1} { 0} {}", "not a number {x} {-1} {+1} { 0} {}"},
             Case{"unclosed {0", "unclosed {0"},
             Case{"a huge {99999999999999999999}", "a huge {99999999999999999999}"},
             Case{"{", "{"},
             Case{"", ""},
         }) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(LibUtil::FormatPlaces(c.format, args), c.shown);
    }
    EXPECT_EQ(LibUtil::FormatPlaces("{0}", {}), "{0}") << "no arguments at all";
}

class LibUtilSceneTest : public tests::EngineFixture {};

// An empty component declared just for this test, so a hit can only be one that the test added.
struct Marker final : engine::Component {};

TEST_F(LibUtilSceneTest, FindInParentsTakesTheNearestHolder) {
    auto root = engine::GameObject::create("root");
    auto middle = engine::GameObject::create("middle");
    auto leaf = engine::GameObject::create("leaf");
    middle->transform().setParent(&root->transform());
    leaf->transform().setParent(&middle->transform());
    const auto onRoot = root->addComponent<Marker>();
    // The leaf and the middle have none yet, so the search has to climb two levels to the root.
    EXPECT_EQ(LibUtil::FindInParents<Marker>(leaf.get()), onRoot);
    const auto onMiddle = middle->addComponent<Marker>();
    // With one on the middle too, the nearer holder wins although the root still has its own.
    EXPECT_EQ(LibUtil::FindInParents<Marker>(leaf.get()), onMiddle);
    EXPECT_EQ(LibUtil::FindInParents<Marker>(nullptr), nullptr);
    auto loner = engine::GameObject::create("loner");
    EXPECT_EQ(LibUtil::FindInParents<Marker>(loner.get()), nullptr);
}

} // namespace
} // namespace library
