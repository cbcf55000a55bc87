/*
 * Supplies the process-wide clock, backed by the system unless another one is installed. current()
 * and install() share one static pointer, so a replacement takes effect at the next current()
 * call.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

class SystemClock final : public Clock {
public:
    LocalDateTime localNow() const override {
        const std::time_t now = std::time(nullptr);
        std::tm parts{};
        localtime_r(&now, &parts);
        // The C library counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
        return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                parts.tm_min,         parts.tm_sec,     parts.tm_wday};
    }
    std::int64_t utcSeconds() const override {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
    double realtimeSinceStartup() const override {
        // The steady clock ignores changes to the system time; counting starts when this object is
        // created.
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }

private:
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// Created on first use, so it is ready even during static initialisation.
std::shared_ptr<Clock>& installed() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

} // namespace

// The reference is good only until the next install(), which may destroy the clock behind it.
const Clock& Clock::current() {
    return *installed();
}

void Clock::install(std::shared_ptr<Clock> clock) {
    installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

} // namespace engine
