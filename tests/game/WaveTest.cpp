#include "flow/level/Wave.h"

#include "engine/core/Random.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>

namespace flow {
namespace {

ConfigProtobuf::WaveConfig groupsAt(std::initializer_list<int> roots) {
    ConfigProtobuf::WaveConfig config;
    for (const int x : roots) {
        auto* group = config.add_monsters();
        group->set_monsterid(1001);
        group->set_x(x);
    }
    return config;
}

TEST(WaveTest, AGroupsRootIsItsIndexOrTheFirstRoot) {
    Wave wave(groupsAt({0, 1, 2, 5}), {});
    struct Case {
        const char* name;
        int group;
        int roots;
        int expected;
    };
    for (const Case& c :
         {Case{"first root", 0, 3, 0}, Case{"second root", 1, 3, 1}, Case{"last root", 2, 3, 2},
          Case{"one past the last root falls back to the first", 2, 2, 0},
          Case{"far past the last root", 3, 3, 0}, Case{"no roots at all", 0, 0, -1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wave.getRootIndex(c.group, c.roots), c.expected);
    }
}

TEST(WaveTest, ANegativeRootIsDrawnOnceAndKept) {
    engine::Random::seed(7);
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) {
        Wave wave(groupsAt({-1}), {});
        const int first = wave.getRootIndex(0, 3);
        ASSERT_GE(first, 0);
        ASSERT_LT(first, 3);
        drawn.insert(first);
        for (int again = 0; again < 5; ++again) {
            EXPECT_EQ(wave.getRootIndex(0, 3), first) << "the spawner and the button see the same root";
        }
    }
    EXPECT_EQ(drawn.size(), 3u) << "every root comes up over 40 waves";
}

TEST(WaveTest, DrawsAreSeeded) {
    const auto draws = [] {
        engine::Random::seed(99);
        std::vector<int> roots;
        for (int i = 0; i < 10; ++i) {
            roots.push_back(Wave(groupsAt({-1}), {}).getRootIndex(0, 4));
        }
        return roots;
    };
    EXPECT_EQ(draws(), draws());
}

TEST(WaveTest, AGroupThatIsNotThereHasNoRoot) {
    Wave wave(groupsAt({0}), {});
    tests::LogCapture log;
    EXPECT_EQ(wave.getRootIndex(1, 3), -1);
    EXPECT_EQ(wave.getRootIndex(-1, 3), -1);
    EXPECT_EQ(log.count("Wave::getRootIndex"), 2u);
}

} // namespace
} // namespace flow
