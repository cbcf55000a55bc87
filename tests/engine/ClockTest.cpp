/*
 * Checks that an installed clock answers through Clock::current(), and that installing null brings
 * back the system clock, whose time is past the manual one's.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ClockTest, InstalledClockReplacesTheSystemOne) {
    auto manual = std::make_shared<ManualClock>();
    manual->local.hour = 21;
    manual->utc = 1'700'000'000;
    Clock::install(manual);
    EXPECT_EQ(Clock::current().localNow().hour, 21);
    EXPECT_EQ(Clock::current().utcSeconds(), 1'700'000'000);
    Clock::install(nullptr);
    EXPECT_GT(Clock::current().utcSeconds(), 1'700'000'000);
}

} // namespace
} // namespace engine
