/*
 * Checks that random draws repeat for a seed, stay within their bounds, and do not leak between a
 * RandomStream and the shared Random. Random is used through static calls, so its state outlives a
 * test; the tests that depend on its values seed it first.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(RandomTest, SameSeedRepeatsTheDraws) {
    auto draws = [] {
        Random::seed(1234);
        std::vector<float> out;
        for (int i = 0; i < 8; ++i) {
            out.push_back(Random::value());
        }
        // An integer draw ends the sequence so that this overload is covered by the seed too.
        out.push_back(static_cast<float>(Random::range(0, 100)));
        return out;
    };
    EXPECT_EQ(draws(), draws());
}

TEST(RandomTest, DrawsStayInTheirRanges) {
    Random::seed(7);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = Random::range(-2.5f, 3.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 3.0f);
        // The integer range leaves out its upper bound, so 5 is the highest draw, while the float
        // range above may return either end.
        const int n = Random::range(3, 6);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);
        sawLow |= n == 3;
        sawHigh |= n == 5;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::range(4, 4), 4); // an empty range gives its start
    EXPECT_EQ(Random::range(9, 2), 9);
}

TEST(RandomTest, AStreamDrawsTheSameWhateverTheSharedStreamDraws) {
    auto draws = [](int sharedDraws) {
        RandomStream own(99);
        std::vector<float> out;
        for (int i = 0; i < 6; ++i) {
            // Shared draws are slipped in before each pair of own draws. If the stream used the
            // shared state, the run with three of them would differ from the run with none.
            for (int k = 0; k < sharedDraws; ++k) {
                Random::value();
            }
            out.push_back(own.value());
            out.push_back(static_cast<float>(own.range(0, 100)));
        }
        return out;
    };
    EXPECT_EQ(draws(0), draws(3));
}

} // namespace
} // namespace engine
