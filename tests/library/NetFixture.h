#pragma once

#include "library/framework/Loom.h"
#include "tests/support/EngineFixture.h"

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace tests {

// The headless engine with the main-thread pump, for socket tests.
class NetFixture : public EngineFixture {
protected:
    void SetUp() override {
        library::Loom::reset();
        library::Loom::Current();
    }
    void TearDown() override {
        library::Loom::reset();
        EngineFixture::TearDown();
    }

    // Steps frames until `done` holds, at most `frames` of them a few milliseconds apart, so a
    // test waiting on a peer always ends.
    template <class Done>
    bool pumpUntil(Done done, int frames = 500) {
        for (int i = 0; i < frames; ++i) {
            step();
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

// A frame as the peer writes it: "json" twice, the big-endian `length`, the body.
inline std::vector<std::uint8_t> frameWithLength(std::uint32_t length,
                                                 const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> frame = {0x6A, 0x73, 0x6F, 0x6E, 0x6A, 0x73, 0x6F, 0x6E};
    for (int shift = 24; shift >= 0; shift -= 8) {
        frame.push_back(static_cast<std::uint8_t>(length >> shift));
    }
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

inline std::vector<std::uint8_t> frameOf(const std::vector<std::uint8_t>& body) {
    return frameWithLength(static_cast<std::uint32_t>(body.size()), body);
}

} // namespace tests
