/*
 * Turns a sound key into samples. The key is hashed to a noise seed and matched against a word
 * table to pick a recipe. Waves and music build their own longer tracks; the other recipes mix
 * tones and filtered noise into a 1.2 second track, which is cut to the recipe's length and then
 * scaled to a fixed peak. Parts are added onto what is already there, but each noise sample
 * advances the track's generator, so reordering the hisses changes the sound.
 */
#include "tools/soundgen/Synth.h"

#include "tools/soundgen/WavFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tools {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRate = static_cast<float>(WavFile::kSampleRate);
// The rate the hiss brightness values were tuned at.
constexpr float kTunedRate = 22050.0f;

enum class Recipe {
    Open,
    Close,
    Chime,
    Coin,
    Buy,
    Death,
    Whoosh,
    Cannon,
    Boom,
    Gun,
    Gatling,
    Zap,
    Thunder,
    Splash,
    Meteor,
    Heal,
    Roar,
    Fire,
    Waves,
    Gulls,
    Whale,
    Music,
    Beep
};

// The table's order decides, not the word's position in the key: "dead_open" is Open. Words match
// anywhere, so a new key that happens to contain "sou" becomes a whoosh unless an earlier word
// claims it. `loop` matters just when no word matches.
Recipe recipeFor(std::string_view key, bool loop) {
    // Checked in order, so "huopao" is a cannon before "huo" is fire.
    static constexpr std::array<std::pair<std::string_view, Recipe>, 27> kWords{{
        {"open", Recipe::Open},      {"close", Recipe::Close},     {"upgrade", Recipe::Chime},
        {"buy", Recipe::Buy},        {"gold", Recipe::Coin},       {"dead", Recipe::Death},
        {"shejian", Recipe::Whoosh}, {"sou", Recipe::Whoosh},      {"feijian", Recipe::Whoosh},
        {"huopao", Recipe::Cannon},  {"tankepao", Recipe::Cannon}, {"baozha", Recipe::Boom},
        {"qiangsheng", Recipe::Gun}, {"huoqiang", Recipe::Gun},    {"gatling", Recipe::Gatling},
        {"guangshu", Recipe::Zap},   {"leiji", Recipe::Thunder},   {"shuipao", Recipe::Splash},
        {"liuxing", Recipe::Meteor}, {"zhiliao", Recipe::Heal},    {"nuhou", Recipe::Roar},
        {"hailang", Recipe::Waves},  {"haiou", Recipe::Gulls},     {"jingyu", Recipe::Whale},
        {"huo", Recipe::Fire},       {"bgm", Recipe::Music},       {"music", Recipe::Music},
    }};
    for (const auto& [word, recipe] : kWords) {
        if (key.find(word) != std::string_view::npos) {
            return recipe;
        }
    }
    return loop ? Recipe::Music : Recipe::Beep;
}

// A sample buffer with the few operations the recipes mix from.
class Track {
public:
    // The length is fixed here: tone and hiss stop at the buffer's end and never grow it.
    Track(float seconds, std::uint32_t seed)
        : samples(static_cast<std::size_t>(seconds * kRate), 0.0f), state(seed | 1U) {}

    float noise() {
        state = state * 1664525U + 1013904223U; // a fixed LCG: the same key, the same noise
        // The low bits of such a generator repeat quickly, so the lowest 8 are dropped. The 24
        // left fit a float exactly and map to -1 up to just below 1; a state of 0x80000000 gives
        // 0.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }

    // A tone from `start` seconds for `length` seconds, its pitch gliding from f0 to f1, with a
    // fast attack and an exponential decay of `decay` per second.
    void tone(float start, float length, float f0, float f1, float gain, float decay, bool square = false) {
        float phase = 0;
        const auto first = static_cast<std::size_t>(start * kRate);
        const auto count = static_cast<std::size_t>(length * kRate);
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float f = f0 + (f1 - f0) * (t / length);
            // Phase is summed step by step because the pitch moves. With sin(2 * pi * f * t) a
            // glide from 600 to 1200 Hz would really end at 1800 Hz.
            phase += 2 * kPi * f / kRate;
            const float wave = square ? (std::sin(phase) >= 0 ? 0.6f : -0.6f) : std::sin(phase);
            samples[first + i] += wave * gain * envelope(t, length, decay);
        }
    }

    // Noise through a one-pole low-pass; `brightness` 0..1 is the filter's share of new input
    // per sample at kTunedRate, so the cut-off stays where it was tuned at any rate.
    void hiss(float start, float length, float gain, float decay, float brightness) {
        // At 44100 Hz the exponent is 0.5, so a brightness of 0.19 becomes a share of 0.1. Two
        // samples then keep 0.9 * 0.9 = 0.81 of the old value, just as one sample did at the tuned
        // rate.
        const float share = 1.0f - std::pow(1.0f - brightness, kTunedRate / kRate);
        float low = 0;
        const auto first = static_cast<std::size_t>(start * kRate);
        const auto count = static_cast<std::size_t>(length * kRate);
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            low += (noise() - low) * share;
            samples[first + i] += low * gain * envelope(t, length, decay);
        }
    }

    // Scales the whole track so its loudest sample is `peak`.
    std::vector<float> finish(float peak) {
        // The tiny floor keeps a silent track from dividing by zero.
        float loudest = 1e-6f;
        for (const float s : samples) {
            loudest = std::max(loudest, std::abs(s));
        }
        for (float& s : samples) {
            // Overlapping parts may sum past 1 before this; a loudest sample of 1.6 with a peak of
            // 0.8 halves everything. Gains therefore set the balance within one recipe, not its
            // final loudness.
            s *= peak / loudest;
        }
        // The buffer is moved out, so this must be the last call on a track.
        return std::move(samples);
    }

    std::vector<float> samples;

private:
    // Needs t below length, which the callers' loops ensure. For a 0.08 s tone with decay 10, t =
    // 0.075 gives a release of 0.5 and a decay of about 0.47, so about 0.24 of the gain is left.
    static float envelope(float t, float length, float decay) {
        const float attack = std::min(1.0f, t / 0.004f);
        const float release = std::min(1.0f, (length - t) / 0.01f); // no click at the end
        return attack * release * std::exp(-decay * t);
    }

    std::uint32_t state;
};

// 32-bit FNV-1a. The cast to unsigned char makes bytes above 127 hash alike whether or not char is
// signed.
std::uint32_t seedOf(std::string_view key) {
    std::uint32_t h = 2166136261U;
    for (const char c : key) {
        h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return h;
}

// A slow swell of filtered noise whose period divides the length, so the loop point is quiet
// and seamless.
std::vector<float> waves(std::uint32_t seed) {
    Track track(4.0f, seed);
    // Decay 0 holds the noise level, leaving the swell below to shape it, apart from the
    // envelope's short fades at both ends.
    track.hiss(0, 4.0f, 1.0f, 0, 0.05f);
    const std::size_t n = track.samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        // The squared sine peaks twice, at 1 s and 3 s, and falls to the 0.15 floor at 0, 2 and 4
        // s.
        track.samples[i] *= 0.15f + 0.85f * std::pow(std::sin(kPi * 2 * t), 2.0f);
    }
    return track.finish(0.6f);
}

// Eight bars of a pentatonic tune over a drone, a whole number of beats long.
std::vector<float> music(std::uint32_t seed) {
    static constexpr std::array<float, 5> kScale{261.63f, 293.66f, 329.63f, 392.0f, 440.0f};
    constexpr float kBeat = 0.28f;
    constexpr int kBeats = 32;
    Track track(kBeat * kBeats, seed);
    for (int beat = 0; beat < kBeats; ++beat) {
        // Seed 10 gives index 0 on beat 0, and (5 + 3) % 5 = 3 on beat 1. The % 16 keeps the shift
        // within the seed's 32 bits; from beat 16 the shifts repeat, but the beat * 3 term is 48
        // higher, so the second half is not a plain copy.
        const auto note =
            static_cast<std::size_t>((seed >> (beat % 16)) + static_cast<std::uint32_t>(beat * 3)) %
            kScale.size();
        track.tone(static_cast<float>(beat) * kBeat, kBeat * 0.95f, kScale[note], kScale[note], 0.5f, 4.0f);
        // A drone lasts four beats, until the next one starts. The last begins on beat 28 and ends
        // with the track, so none is cut at the loop point.
        if (beat % 4 == 0) {
            track.tone(static_cast<float>(beat) * kBeat, kBeat * 4, kScale[0] / 2, kScale[0] / 2, 0.25f,
                       0.5f);
        }
    }
    return track.finish(0.6f);
}

} // namespace

std::vector<float> Synth::render(std::string_view key, bool loop) {
    const std::uint32_t seed = seedOf(key);
    switch (recipeFor(key, loop)) {
    case Recipe::Waves:
        return waves(seed);
    case Recipe::Music:
        return music(seed);
    default:
        break;
    }
    // A recipe below must end within these 1.2 seconds: later sound is dropped, and a greater
    // `length` would just add silence.
    Track t(1.2f, seed);
    float length = 0.3f;
    switch (recipeFor(key, loop)) {
    case Recipe::Open:
        length = 0.1f;
        t.tone(0, length, 600, 1200, 0.8f, 20);
        break;
    case Recipe::Close:
        length = 0.1f;
        t.tone(0, length, 1100, 500, 0.8f, 20);
        break;
    case Recipe::Chime:
        length = 0.6f;
        for (int i = 0; i < 4; ++i) {
            // The array holds semitones above 523.25 Hz: 7 gives about 784 Hz, and 12 doubles the
            // pitch to 1046.5 Hz.
            const float f = 523.25f * std::pow(2.0f, static_cast<float>(std::array{0, 4, 7, 12}[i]) / 12.0f);
            t.tone(static_cast<float>(i) * 0.08f, 0.35f, f, f, 0.5f, 8);
        }
        break;
    case Recipe::Coin:
    case Recipe::Buy:
        length = 0.3f;
        t.tone(0, 0.08f, 987.77f, 987.77f, 0.6f, 10, true);
        t.tone(0.07f, 0.22f, 1318.5f, 1318.5f, 0.6f, 12, true);
        // Buy is the coin plus a third note, which needs the longer length: 0.18 + 0.27 = 0.45.
        if (recipeFor(key, loop) == Recipe::Buy) {
            length = 0.45f;
            t.tone(0.18f, 0.27f, 1760, 1760, 0.4f, 10);
        }
        break;
    case Recipe::Death:
        length = 0.4f;
        t.tone(0, length, key.ends_with("2") ? 300.0f : 420.0f, 90, 0.6f, 6, true);
        t.hiss(0, 0.2f, 0.3f, 15, 0.3f);
        break;
    case Recipe::Whoosh:
        length = 0.25f;
        // This compares the whole key, so "sou" gets the brighter hiss while "sou1" stays at 0.25.
        t.hiss(0, length, 0.9f, 10, key == "sou" ? 0.6f : 0.25f);
        break;
    case Recipe::Cannon:
        length = 0.5f;
        t.tone(0, length, 110, 40, 0.9f, 8);
        t.hiss(0, 0.3f, 0.7f, 14, 0.2f);
        break;
    case Recipe::Boom:
        length = 0.9f;
        t.tone(0, length, 80, 30, 0.8f, 4);
        t.hiss(0, length, 1.0f, 5, 0.08f);
        break;
    case Recipe::Gun:
        length = 0.2f;
        t.hiss(0, length, 1.0f, 25, 0.7f);
        t.tone(0, 0.1f, 200, 80, 0.5f, 30);
        break;
    case Recipe::Gatling:
        length = 0.5f;
        for (int i = 0; i < 6; ++i) {
            // Bursts start 0.08 s apart and last 0.07 s, so a short gap separates the shots.
            t.hiss(static_cast<float>(i) * 0.08f, 0.07f, 1.0f, 40, 0.7f);
        }
        break;
    case Recipe::Zap:
        length = 0.35f;
        t.tone(0, length, 1800, 300, 0.6f, 6, true);
        break;
    case Recipe::Thunder:
        length = 1.1f;
        t.hiss(0, 0.15f, 1.0f, 10, 0.9f);
        t.hiss(0.05f, 1.05f, 0.9f, 3, 0.05f);
        break;
    case Recipe::Splash:
        length = 0.35f;
        for (int i = 0; i < 4; ++i) {
            const float f = 300 + 150 * static_cast<float>(i);
            t.tone(static_cast<float>(i) * 0.05f, 0.12f, f, f * 2, 0.5f, 20);
        }
        t.hiss(0, 0.2f, 0.4f, 12, 0.5f);
        break;
    case Recipe::Meteor:
        length = 1.2f;
        t.hiss(0, 0.7f, 0.6f, 1, 0.15f);
        t.tone(0, 0.7f, 900, 200, 0.3f, 1);
        // The impact starts at 0.7 s, exactly where the falling hiss and tone end.
        t.tone(0.7f, 0.5f, 70, 30, 0.9f, 6);
        t.hiss(0.7f, 0.5f, 0.9f, 7, 0.1f);
        break;
    case Recipe::Heal:
        length = 0.8f;
        for (const float f : {523.25f, 659.25f, 783.99f}) {
            t.tone(0, length, f, f * 1.02f, 0.3f, 3);
        }
        break;
    case Recipe::Roar:
        length = 1.0f;
        t.tone(0, length, 120, 70, 0.7f, 2, true);
        t.hiss(0, length, 0.5f, 2, 0.1f);
        break;
    case Recipe::Fire:
        length = 0.8f;
        t.hiss(0, length, 0.5f, 1, 0.1f);
        for (int i = 0; i < 8; ++i) {
            // Eight 20 ms crackles, 0.09 s apart, stand out over the steady hiss.
            t.hiss(static_cast<float>(i) * 0.09f, 0.02f, 1.0f, 50, 0.9f);
        }
        break;
    case Recipe::Gulls:
        length = 1.0f;
        for (int i = 0; i < 3; ++i) {
            t.tone(static_cast<float>(i) * 0.3f, 0.25f, 1400, 900, 0.5f, 6);
        }
        break;
    case Recipe::Whale:
        length = 1.2f;
        t.tone(0, length, 180, 320, 0.7f, 1);
        break;
    default:
        length = 0.15f;
        // Beep alone gets here, since Waves and Music have already returned. The seed picks a
        // start pitch from 440 to 825 Hz in steps of 55, so a remainder of 3 starts at 605 Hz.
        t.tone(0, length, 440.0f + static_cast<float>(seed % 8) * 55.0f, 440, 0.6f, 10);
        break;
    }
    // The cut comes before finish, so the peak is measured on the samples that are kept.
    t.samples.resize(static_cast<std::size_t>(length * kRate));
    return t.finish(0.8f);
}

} // namespace tools
