/*
 * Plays sound effects through a fixed pool of sources and background music through one more, all
 * kept in one static State. An effect request finds its row, passes the cap and interval checks,
 * takes a free source and loads or reuses a clip; OnUpdate later starts delayed effects and
 * returns silent sources to the pool. Setting a clip on a source is paired with addReference and
 * taking it off with removeReference, and the last removal unloads the asset. init must run before
 * playback, and OnUpdate must keep running or the pool fills up.
 */
#include "library/sound/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "library/assets/AssetKinds.h"
#include "library/device/ScalabilityMgr.h"
#include "library/framework/Task.h"
#include "library/sound/AudioConfigNotSetError.h"

#include <spdlog/spdlog.h>

namespace library {
namespace {

constexpr const char* kRootName = "AudioRoot";

// Takes the callback by value, so it lives in the coroutine's own frame and is still there when
// the wait ends, long after playEffect has returned.
TaskRoutine waitSeconds(float time, std::function<void()> OnComplete) {
    co_yield engine::Wait::seconds(time);
    OnComplete();
}

std::shared_ptr<engine::GameObject> childOf(engine::GameObject& parent, const char* name) {
    auto child = engine::GameObject::create(name);
    child->transform().setParent(&parent.transform(), false);
    return child;
}

void destroyRoot() {
    if (auto old = engine::Scene::current().find(kRootName, true)) {
        engine::GameObject::destroy(old);
    }
}

} // namespace

// A function-local static is built on first use, so static objects elsewhere may call the manager
// without depending on initialisation order.
AudioManager::State& AudioManager::state() {
    static State s;
    return s;
}

void AudioManager::init() {
    State& s = state();
    if (s._init) {
        return;
    }
    destroyRoot();
    s.root = engine::GameObject::create(kRootName);
    auto pool = childOf(*s.root, "AudioClips");
    const std::size_t size =
        ScalabilityMgr::IsLowCPU() || ScalabilityMgr::IsLowMem() ? kSmallPoolSize : kPoolSize;
    s.clips.clear();
    for (std::size_t i = 0; i < size; ++i) {
        s.clips.push_back(Slot{pool->addComponent<engine::AudioSource>(), nullptr});
    }
    s.bgMusic = childOf(*s.root, "AudioBg")->addComponent<engine::AudioSource>();
    s.bgMusic->setVolume(0);
    s.recentlyPlayedClips.clear();
    s.delayedClips.clear();
    s.audioClipPool.clear();
    s.audioClipReferences.clear();
    s.missingKeys.clear();
    // Set last: once this is true, the other methods use bgMusic and the pool sources without a
    // null check.
    s._init = true;
}

// The timing maps and the logged keys stay until the next init clears them; with _init false,
// neither playEffect nor OnUpdate reads them.
void AudioManager::reset() {
    State& s = state();
    s._init = false;
    destroyRoot();
    // Dropped at once rather than at the next init, so no clip outlives the audio device.
    s.clips.clear();
    s.bgMusic = nullptr;
    s.audioClipReferences.clear();
    s.audioClipPool.clear();
}

// A source that has a row but is silent is either waiting for its delay or finished, and the entry
// in delayedClips tells the two apart. With Delay 0.5 and frames of 0.2 s the counter reads 0.2,
// 0.4, 0.6, so the third update starts the sound. While effects are switched off the method
// returns early, so delays stand still and finished sources stay taken.
void AudioManager::OnUpdate(float deltaTime) {
    State& s = state();
    if (!s._init || !s.enableSound) {
        return;
    }
    for (Slot& slot : s.clips) {
        if (!slot.config || slot.source->isPlaying()) {
            continue;
        }
        const auto pending = s.delayedClips.find(slot.config);
        if (pending == s.delayedClips.end()) {
            release(slot);
            continue;
        }
        // The first source in index order to find the row's start due plays it; a source of the
        // row that finds no pending start afterwards is released without having played.
        pending->second += deltaTime;
        if (pending->second >= slot.config->Delay) {
            // The entry must go when the sound starts; otherwise the source, once silent at the
            // end, would look like a waiting one and be started again instead of released.
            s.delayedClips.erase(pending);
            slot.source->play();
        }
    }
}

void AudioManager::playEffect(const std::string& key, std::function<void()> onComplete, int limit) {
    State& s = state();
    if (!s._init || !s.enableSound) {
        return;
    }
    const auto acc = findRow(key);
    if (!acc) {
        return;
    }
    const double now = engine::Clock::current().realtimeSinceStartup();
    // A full pool drops the request just as a refusal does; no playing sound is cut short to make
    // room.
    Slot* slot = refused(acc, limit, now) ? nullptr : freeSlot();
    if (slot == nullptr) {
        return;
    }
    // Fetched before anything changes, so a clip that fails to load leaves no half-taken source.
    auto clip = getAudioClip(*acc);
    if (!clip) {
        return;
    }
    s.recentlyPlayedClips[acc] = now;
    slot->config = acc;
    engine::AudioSource& source = *slot->source;
    source.setVolume(acc->Volume * soundVolume);
    source.setPitch(1);
    source.setClip(clip);
    source.setLoop(acc->Loop);
    if (acc->Delay > 0) {
        // The source already holds its clip while it waits, so freeSlot passes over it and the
        // row's cap counts it.
        s.delayedClips[acc] = 0.0f;
    } else {
        source.play();
    }
    addReference(clip);
    if (onComplete) {
        Task task(waitSeconds(clip->length(), std::move(onComplete)));
    }
}

// The cap counts sources that hold the row, waiting ones included. With a limit of 1 and a row
// Limit of 2 the allowance is 3, so a request is refused while three sources hold the row. With an
// Interval of 0.5 and a last start at 10.0, a request at 10.3 is refused and one at 10.5 passes.
bool AudioManager::refused(const std::shared_ptr<const AudioClipConfig>& acc, int limit, double now) {
    const State& s = state();
    const int allowance = limit + acc->Limit;
    if (allowance >= 1) {
        int holding = 0;
        for (const Slot& slot : s.clips) {
            if (slot.source->clip() && slot.config == acc && ++holding >= allowance) {
                return true;
            }
        }
    }
    const auto last = s.recentlyPlayedClips.find(acc);
    if (last == s.recentlyPlayedClips.end() || last->second <= 0 || acc->Interval <= 0) {
        return false;
    }
    return now - last->second < acc->Interval;
}

// A source is free when it has no clip, not when it is silent, so a finished one becomes available
// only after OnUpdate has released it. The pointer goes into the clips vector and holds only until
// init or reset changes that vector.
AudioManager::Slot* AudioManager::freeSlot() {
    for (Slot& slot : state().clips) {
        if (!slot.source->clip()) {
            return &slot;
        }
    }
    return nullptr;
}

// Only stops the sources; their clips and rows are given back by the next OnUpdate that finds them
// silent.
void AudioManager::stopEffect(const std::string& key) {
    const State& s = state();
    if (!s._init || !s.enableSound) {
        return;
    }
    for (const Slot& slot : s.clips) {
        if (slot.config && slot.config->Key == key && slot.source->isPlaying()) {
            slot.source->stop();
        }
    }
}

void AudioManager::playBg(const std::string& key) {
    const State& s = state();
    if (!s._init || !s.enableMusic) {
        return;
    }
    const auto acc = findRow(key);
    auto clip = acc ? getAudioClip(*acc) : nullptr;
    // Checked before the current music is touched, so an unknown key or a failed load leaves it
    // playing.
    if (!clip) {
        return;
    }
    engine::AudioSource& music = *s.bgMusic;
    music.stop();
    if (auto old = music.clip()) {
        music.setClip(nullptr);
        removeReference(old);
    }
    music.setClip(clip);
    addReference(clip);
    music.setLoop(acc->Loop);
    music.setVolume(musicVolume * acc->Volume);
    music.setPitch(1);
    music.play();
}

void AudioManager::toggleAudio(bool enableBgMusic, bool enableEffectSound) {
    if (!initialised("toggleAudio")) {
        return;
    }
    State& s = state();
    s.enableMusic = enableBgMusic;
    s.enableSound = enableEffectSound;
    s.bgMusic->setMute(!enableBgMusic);
    for (const Slot& slot : s.clips) {
        slot.source->setMute(!enableEffectSound);
    }
}

void AudioManager::updateMusicVolume() {
    if (initialised("updateMusicVolume")) {
        state().bgMusic->setVolume(musicVolume);
    }
}

void AudioManager::updateSoundVolume() {
    if (!initialised("updateSoundVolume")) {
        return;
    }
    for (const Slot& slot : state().clips) {
        slot.source->setVolume(soundVolume);
    }
}

std::shared_ptr<const AudioClipConfig> AudioManager::GetAudioClipConfig(const std::string& key) {
    if (!configs) {
        throw AudioConfigNotSetError();
    }
    return configs->getAudioClipConfig(key);
}

std::vector<std::shared_ptr<engine::AudioSource>> AudioManager::clips() {
    std::vector<std::shared_ptr<engine::AudioSource>> sources;
    for (const Slot& slot : state().clips) {
        sources.push_back(slot.source);
    }
    return sources;
}

int AudioManager::useCount(const std::shared_ptr<engine::AudioClip>& clip) {
    const auto& references = state().audioClipReferences;
    const auto it = references.find(clip);
    return it == references.end() ? 0 : it->second;
}

std::shared_ptr<const AudioClipConfig> AudioManager::findRow(const std::string& key) {
    auto acc = GetAudioClipConfig(key);
    // The insert succeeds only the first time a key is seen, which keeps a key requested every
    // frame from flooding the log.
    if (!acc && state().missingKeys.insert(key).second) {
        spdlog::warn("the sound table has no row for the key {}", key);
    }
    return acc;
}

std::shared_ptr<engine::AudioClip> AudioManager::getAudioClip(const AudioClipConfig& acc) {
    if (acc.Files.empty()) {
        spdlog::error("the sound row {} lists no clip files", acc.Key);
        return nullptr;
    }
    State& s = state();
    // The index must stay below the number of files, so this relies on range leaving out its upper
    // bound.
    const std::string& path = acc.Files[engine::Random::range(0, static_cast<int>(acc.Files.size()))];
    // A path seen for the first time gets an empty weak pointer here, whose lock gives null just
    // as an expired one does, and both lead to a load.
    if (auto cached = s.audioClipPool[path].lock()) {
        return cached;
    }
    auto clip = AssetBundleLoader::Load<engine::AudioClip>(s.root, path);
    s.audioClipPool[path] = clip;
    return clip;
}

void AudioManager::release(Slot& slot) {
    // Held locally because the source lets go of the clip before removeReference, which may unload
    // it, needs it.
    auto clip = slot.source->clip();
    slot.config = nullptr;
    slot.source->setClip(nullptr);
    slot.source->setLoop(false);
    removeReference(clip);
}

void AudioManager::addReference(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip) {
        ++state().audioClipReferences[clip];
    }
}

void AudioManager::removeReference(const std::shared_ptr<engine::AudioClip>& clip) {
    auto& references = state().audioClipReferences;
    const auto it = clip ? references.find(clip) : references.end();
    // With two sources on one clip the first removal leaves the count at 1 and returns here; the
    // second brings it to 0 and goes on to unload.
    if (it == references.end() || --it->second > 0) {
        return;
    }
    // Erasing destroys the map's own pointer to the clip, so `clip` must refer to the caller's
    // copy, never to the map's key, for its name to be readable below.
    references.erase(it);
    // The loader names a clip after its resource path.
    AssetBundleLoader::unloadAsset(clip->name());
}

bool AudioManager::initialised(const char* caller) {
    if (!state()._init) {
        spdlog::warn("AudioManager::{} before init does nothing", caller);
    }
    return state()._init;
}

} // namespace library
