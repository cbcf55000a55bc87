#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tools {

// 16-bit mono PCM WAV files, as the sound generator writes them and the tests read them back.
class WavFile final {
public:
    static constexpr int kSampleRate = 22050;

    // Samples in -1..1 are clipped and written as 16-bit integers.
    static std::vector<std::uint8_t> encode(const std::vector<float>& samples);
    // False (printed) when the file cannot be written.
    static bool save(const std::vector<float>& samples, const std::filesystem::path& path);
};

} // namespace tools
