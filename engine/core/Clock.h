#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// The local calendar time of the player's device.
struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4; // 0 = Sunday
};

// Wall clocks behind one injectable seam, so tests fix the hour of day or the server time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime localNow() const = 0;
    // Seconds since 1970 in UTC; never local time, which jumps at daylight-saving changes.
    virtual std::int64_t utcSeconds() const = 0;
    // Seconds since the application started, from a monotonic clock.
    virtual double realtimeSinceStartup() const = 0;

    static const Clock& current();
    // Installs a clock for the whole process; nullptr restores the system clock.
    static void install(std::shared_ptr<Clock> clock);
};

// A clock that moves only when told to, for tests.
class ManualClock final : public Clock {
public:
    LocalDateTime localNow() const override { return local; }
    std::int64_t utcSeconds() const override { return utc; }
    double realtimeSinceStartup() const override { return realtime; }

    LocalDateTime local;
    std::int64_t utc = 0;
    double realtime = 0;
};

} // namespace engine
