#pragma once

#include "library/sound/IAudioConfig.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
} // namespace engine

namespace library {

// The library's sound manager: short effects by key through a fixed pool of sources, with the
// sound table's per-key cap, least interval and start delay, plus one music source. Clips are
// cached by asset path and counted per source holding them, so a clip is unloaded only when
// no source holds it. Main thread only.
class AudioManager final {
public:
    static constexpr std::size_t kPoolSize = 30;
    // On a low-CPU or low-memory device.
    static constexpr std::size_t kSmallPoolSize = 10;

    // Set by the configuration store while it loads, before init.
    static inline std::shared_ptr<const IAudioConfig> configs;
    static inline float soundVolume = 1;
    static inline float musicVolume = 1;

    // Builds "AudioRoot" with the effect pool and the music source; nothing when already done.
    static void init();
    // Destroys "AudioRoot" with every source and drops the clips; a later init builds everything
    // anew. The switches and volume factors keep their values.
    static void reset();
    // Once per rendered frame; `deltaTime` in seconds. Starts delayed effects that are due and
    // frees the sources that have stopped playing.
    static void OnUpdate(float deltaTime);

    // Plays the effect of `key`; `limit` is added to the row's own cap. A refused request changes
    // nothing and never calls `onComplete`; an accepted one calls it once, the clip's length of
    // frame time after the request. A key the table lacks is logged once and plays nothing.
    // Throws AudioConfigNotSetError when no table is set.
    static void playEffect(const std::string& key, std::function<void()> onComplete = {}, int limit = 0);
    // Stops every playing source of `key`; a start still waiting for its delay goes ahead.
    static void stopEffect(const std::string& key);
    static void playBg(const std::string& key);
    static void toggleAudio(bool enableBgMusic, bool enableEffectSound);
    // Push the stored volume factors to the sources (without the rows' own factors).
    static void updateMusicVolume();
    static void updateSoundVolume();
    // Null for a key the table lacks; throws AudioConfigNotSetError when no table is set.
    static std::shared_ptr<const AudioClipConfig> GetAudioClipConfig(const std::string& key);

    static bool enableSound() { return state().enableSound; }
    static bool enableMusic() { return state().enableMusic; }
    // The effect pool in index order; empty before init.
    static std::vector<std::shared_ptr<engine::AudioSource>> clips();
    static std::shared_ptr<engine::AudioSource> bgMusic() { return state().bgMusic; }
    // How many sources (pool and music) hold `clip`.
    static int useCount(const std::shared_ptr<engine::AudioClip>& clip);

private:
    // A pool source with the row it plays.
    struct Slot {
        std::shared_ptr<engine::AudioSource> source;
        std::shared_ptr<const AudioClipConfig> config;
    };
    struct State {
        bool enableSound = true;
        bool enableMusic = true;
        std::vector<Slot> clips;
        std::shared_ptr<engine::AudioSource> bgMusic;
        // Real time of the last accepted start of each row.
        std::map<std::shared_ptr<const AudioClipConfig>, double> recentlyPlayedClips;
        // Seconds waited by each row with a start pending: one counter per row, which a new
        // delayed request of the row sets back to 0 and every source waiting on it advances.
        std::map<std::shared_ptr<const AudioClipConfig>, float> delayedClips;
        // Weak, so a clip unloaded after its last use reads as gone and is loaded again.
        std::unordered_map<std::string, std::weak_ptr<engine::AudioClip>> audioClipPool;
        std::map<std::shared_ptr<engine::AudioClip>, int> audioClipReferences;
        std::set<std::string> missingKeys;
        bool _init = false;
        std::shared_ptr<engine::GameObject> root;
    };
    static State& state();

    // The row of `key`, or null (logged once per key) when the table lacks it.
    static std::shared_ptr<const AudioClipConfig> findRow(const std::string& key);
    // Over the row's cap or inside its interval.
    static bool refused(const std::shared_ptr<const AudioClipConfig>& acc, int limit, double now);
    static Slot* freeSlot();
    // One of the row's clips at random; null (logged) for a row without files.
    static std::shared_ptr<engine::AudioClip> getAudioClip(const AudioClipConfig& acc);
    static void release(Slot& slot);
    static void addReference(const std::shared_ptr<engine::AudioClip>& clip);
    static void removeReference(const std::shared_ptr<engine::AudioClip>& clip);
    // Volume and mute calls need the sources; false (logged) before init.
    static bool initialised(const char* caller);
};

} // namespace library
