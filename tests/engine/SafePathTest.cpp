/*
 * Checks which relative names isSafeRelativePath accepts, then that resolveInside joins an
 * accepted name to its root, and for a refused one returns an empty optional and logs the caller's
 * label with the path.
 */
#include "engine/io/SafePath.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SafePathTest, OnlyPlainRelativeNamesPass) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Dots matter only as a whole segment: "b..c" passes, while "." and ".." fail. "a/" fails like
    // "a//b", having an empty segment.
    const Case cases[] = {
        {"ui.bundle", true},    {"assets/gamelogic/res/map/map1.json", true},
        {"a/b..c/d", true},     {"", false},
        {"/etc/passwd", false}, {"../outside", false},
        {"a/../../b", false},   {"a/./b", false},
        {"a//b", false},        {"a/", false},
        {"a\\..\\b", false},    {"c:/windows", false},
        {"new\nline", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(isSafeRelativePath(c.path), c.safe);
    }
}

TEST(SafePathTest, ResolveInsideRefusesAndLogsTheSource) {
    tests::LogCapture log;
    EXPECT_EQ(resolveInside("/data", "x/y.bundle", "content list"),
              std::filesystem::path("/data/x/y.bundle"));
    EXPECT_FALSE(resolveInside("/data", "../y.bundle", "content list").has_value());
    EXPECT_TRUE(log.contains("content list: refused path '../y.bundle'"));
}

} // namespace
} // namespace engine
