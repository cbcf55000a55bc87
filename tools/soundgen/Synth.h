#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tools {

// The sound generator's recipes: short effects built from tones, noise and envelopes. The
// recipe is chosen by words of the sound key ("gold" rings a coin, "baozha" booms), and noise
// is seeded from the key, so the same key always gives the same samples.
class Synth final {
public:
    // Samples at WavFile::kSampleRate in -1..1. `loop` makes a longer piece whose end meets its
    // start, for keys the game plays looped.
    static std::vector<float> render(std::string_view key, bool loop);
};

} // namespace tools
