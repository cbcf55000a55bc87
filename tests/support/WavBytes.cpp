/*
 * Builds a complete WAV file in memory, a 44-byte header and then the samples, low byte first
 * whatever the host's byte order.
 */
#include "tests/support/WavBytes.h"

#include <cstdint>

namespace tests {

std::string wavBytes(float seconds, int rate) {
    // The fraction is cut off: 0.25 s at 22050 Hz is 5512.5, giving 5512 samples.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string out;
    auto text = [&](const char* s) {
        // Copies exactly four characters, which is why "fmt " needs its trailing space.
        out.insert(out.end(), s, s + 4);
    };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<char>(v >> (8 * i)));
        }
    };
    auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<char>(v));
        out.push_back(static_cast<char>(v >> 8));
    };
    text("RIFF");
    // Counts what follows this field: 36 more header bytes plus two per sample, so 5512 samples
    // give 11060.
    u32(36 + samples * 2);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second: one channel of two bytes per sample.
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    text("data");
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // As signed 16-bit values these are 1024 and -1024. The sign flips every 50 samples, so a
        // full wave takes 100, or 220.5 Hz at the default rate.
        u16((i / 50) % 2 == 0 ? 0x0400 : 0xFC00);
    }
    return out;
}

} // namespace tests
