// Checks the sounds the build generated: every clip the sound table names is a playable
// 16-bit mono WAV at the path the game asks for.
#include "engine/io/AtomicFile.h"

#include "tools/configfile/ConfigFile.h"
#include "tools/soundgen/Synth.h"
#include "tools/soundgen/WavFile.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tools {
namespace {

namespace fs = std::filesystem;

// Reads a little-endian number by starting at its last byte: the bytes 22 56 00 00 (hex) give
// 0x5622, which is 22050. The caller must make sure that at + bytes stays within the data.
std::uint32_t readLe(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    }
    return v;
}

// Takes four bytes without a bounds check, so the caller tests the size first.
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at) + 4);
}

// Empty when the bytes are a well-formed clip as the generator promises, else what is wrong.
std::string wavProblem(const std::vector<std::uint8_t>& b) {
    // The size test comes first, so a short file never reaches the reads after it. The tags must
    // sit at these fixed places: a WAV with another chunk before its data is refused here.
    if (b.size() < 44 || tag(b, 0) != "RIFF" || tag(b, 8) != "WAVE" || tag(b, 12) != "fmt " ||
        tag(b, 36) != "data") {
        return "not a RIFF WAVE file with fmt and data chunks";
    }
    // The first size leaves out the 8 bytes up to its own end, the second the 44-byte header. A
    // file of 1044 bytes must say 1036 and 1000.
    if (readLe(b, 4, 4) != b.size() - 8 || readLe(b, 40, 4) != b.size() - 44) {
        return "chunk sizes do not match the file";
    }
    const std::uint32_t rate = readLe(b, 24, 4);
    // In order, these are the format code (1 is PCM), the channel count and the bits per sample.
    if (readLe(b, 20, 2) != 1 || readLe(b, 22, 2) != 1 || readLe(b, 34, 2) != 16 ||
        (rate != 22050 && rate != 44100)) {
        return "not 16-bit mono PCM at 22050 or 44100 Hz";
    }
    // Two bytes per sample: 44100 data bytes at 22050 Hz last one second.
    const double seconds = static_cast<double>(b.size() - 44) / 2 / rate;
    if (seconds < 0.05 || seconds > 10) {
        return "lasts " + std::to_string(seconds) + " s";
    }
    std::uint32_t peak = 0;
    for (std::size_t i = 44; i + 1 < b.size(); i += 2) {
        // The cast to 16 bits restores the sign, so 0xFC00 becomes -1024. Widening to int before
        // abs lets -32768 become 32768 without overflow.
        const auto s = static_cast<std::int16_t>(readLe(b, i, 2));
        peak = std::max<std::uint32_t>(peak, static_cast<std::uint32_t>(std::abs(static_cast<int>(s))));
    }
    // The peak must reach about 9 percent of full scale, which is 32768.
    return peak < 3000 ? "is close to silent" : "";
}

TEST(GeneratedSoundTest, EveryClipOfTheSoundTableIsAValidWav) {
    const auto configs = ConfigFile::load(TALLOWFEN_CONFIG_BLOB);
    ASSERT_TRUE(configs);
    // An empty table would let the loops below pass without checking a clip.
    ASSERT_GT(configs->audioclipconfigs_size(), 0);
    for (const auto& entry : configs->audioclipconfigs()) {
        for (const std::string& file : entry.value().files()) {
            SCOPED_TRACE(entry.key() + " " + file);
            const std::string prefix = "assets/gamelogic/res/";
            // Must hold before the substr below, which cuts off the prefix by length alone.
            ASSERT_EQ(file.rfind(prefix, 0), 0u);
            // The rest of the path is looked up under "sound": assets/gamelogic/res/a/b.wav is
            // read from sound/a/b.wav.
            const auto bytes = engine::readFileBytes(fs::path(TALLOWFEN_GENERATED_ASSETS) / "sound" /
                                                     file.substr(prefix.size()));
            ASSERT_TRUE(bytes) << "missing";
            // Comparing with the empty string makes a failure print what is wrong with the clip.
            EXPECT_EQ(wavProblem(*bytes), "");
        }
    }
}

TEST(GeneratedSoundTest, ClipsAreTheSameEveryRunAndDifferByRecipe) {
    // Rendering twice in one process catches state carried over from one call to the next.
    EXPECT_EQ(Synth::render("baozha", false), Synth::render("baozha", false));
    EXPECT_NE(Synth::render("baozha", false), Synth::render("gold1", false));
    // A key without a recipe of its own must still give a valid, audible clip, with the flag off
    // and on.
    EXPECT_EQ(wavProblem(WavFile::encode(Synth::render("an unknown key", false))), "");
    EXPECT_EQ(wavProblem(WavFile::encode(Synth::render("an unknown looped key", true))), "");
}

} // namespace
} // namespace tools
