/*
 * Packs float samples into a WAV image in memory, then hands the whole image to an atomic file
 * write. The encoder lays down a 44-byte header field by field, in the order and widths the format
 * fixes, and the samples follow it.
 */
#include "tools/soundgen/WavFile.h"

#include "engine/io/AtomicFile.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string_view>

namespace tools {
namespace {

void put(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// Little-endian, as RIFF wants.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace

std::vector<std::uint8_t> WavFile::encode(const std::vector<float>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    put(out, "RIFF");
    // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the data.
    put(out, 36 + dataBytes, 4);
    put(out, "WAVE");
    put(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, 1, 2); // mono
    put(out, kSampleRate, 4);
    // Bytes per second, then bytes per sample frame: one channel of 2 bytes.
    put(out, kSampleRate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    put(out, "data");
    put(out, dataBytes, 4);
    for (const float s : samples) {
        // Clamping first keeps the rounded value within 16 bits: 1.5 becomes 32767 and -1 becomes
        // -32767.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

bool WavFile::save(const std::vector<float>& samples, const std::filesystem::path& path) {
    std::error_code error;
    // The error_code form reports a failure without throwing; the write below alone decides the
    // result.
    std::filesystem::create_directories(path.parent_path(), error);
    const std::vector<std::uint8_t> bytes = encode(samples);
    if (!engine::writeFileAtomically(path, bytes)) {
        std::cerr << "sound generator: writing " << path.string() << " failed\n";
        return false;
    }
    return true;
}

} // namespace tools
