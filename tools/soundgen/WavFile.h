#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tools {

// 16-bit mono PCM WAV files, as the sound generator writes them and the tests read them back.
class WavFile final {
public:
    // The audio device's rate: a clip at another rate is resampled every time the game loads it,
    // and the game loads a sound effect afresh whenever its last player has let go.
    static constexpr int kSampleRate = 44100;

    // Samples in -1..1 are clipped and written as 16-bit integers.
    static std::vector<std::uint8_t> encode(const std::vector<float>& samples);
    // False (printed) when the file cannot be written.
    static bool save(const std::vector<float>& samples, const std::filesystem::path& path);
};

} // namespace tools
