/*
 * Opens SDL_mixer on the real output or, failing that or on request, on SDL's dummy driver, and
 * hands out channels to owners. open() publishes the device through a static pointer that the
 * destructor clears. Only the real output fills the owner table; on the silent backend play()
 * gives -1 and the other channel calls do nothing, because owns() tests `output` first.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

// Clamping matters because Mix_Volume treats a negative value as a query. MIX_MAX_VOLUME is 128,
// so 0.5 gives 64.
int mixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

// Does not own the device; the unique_ptr from open() does.
AudioDevice* AudioDevice::instance = nullptr;

std::unique_ptr<AudioDevice> AudioDevice::open(bool silent) {
    if (instance != nullptr) {
        spdlog::error("AudioDevice::open: a device is open already");
        return nullptr;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    instance = device.get();
    if (!silent && device->openMixer(false)) {
        device->output = true;
        Mix_AllocateChannels(kChannels);
        device->owners.assign(kChannels, nullptr);
        return device;
    }
    if (!silent) {
        spdlog::warn("audio output unavailable, sounds stay silent: {}", SDL_GetError());
    }
    // A failed first attempt has undone its own setup, so this one starts afresh. If it fails too,
    // the device is still returned, with decodes() false.
    if (!device->openMixer(true)) {
        spdlog::warn("sounds cannot be decoded: {}", SDL_GetError());
    }
    return device;
}

bool AudioDevice::openMixer(bool dummyDriver) {
    if (dummyDriver) {
        // SDL picks its driver during initialisation. The override priority beats a driver set in
        // the environment, and the reset below keeps the choice from reaching later
        // initialisations.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (dummyDriver) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!started) {
        return false;
    }
    audioSubsystem = true;
    // Not fatal: WAV files can still be decoded without OGG support.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        spdlog::warn("SDL_mixer without OGG: {}", Mix_GetError());
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        // Undoes both steps, and clears the flag so that the destructor does not quit the
        // subsystem a second time.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem = false;
        return false;
    }
    mixer = true;
    return true;
}

AudioDevice::~AudioDevice() {
    if (mixer) {
        // Teardown runs in reverse order of opening: channels, mixer, libraries, then the
        // subsystem.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (audioSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    instance = nullptr;
}

int AudioDevice::play(const void* owner, const AudioClip& clip, bool loop, float volume) {
    if (!output || clip.chunk == nullptr) {
        return -1;
    }
    const int channel = Mix_PlayChannel(-1, clip.chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        return -1;
    }
    // Overwrites the previous owner. A channel that ran out keeps its old entry until then, so its
    // former source loses control only when the channel is reused.
    owners[static_cast<std::size_t>(channel)] = owner;
    // The channel is unknown until playback starts, and it keeps the volume of its previous sound
    // until set here.
    Mix_Volume(channel, mixVolume(volume));
    return channel;
}

void AudioDevice::stop(int channel, const void* owner) {
    if (owns(channel, owner)) {
        Mix_HaltChannel(channel);
        owners[static_cast<std::size_t>(channel)] = nullptr;
    }
}

void AudioDevice::setPaused(int channel, const void* owner, bool paused) {
    if (owns(channel, owner)) {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void AudioDevice::setVolume(int channel, const void* owner, float volume) {
    if (owns(channel, owner)) {
        Mix_Volume(channel, mixVolume(volume));
    }
}

// The range test comes before the lookup, so a source's idle channel of -1 is simply refused.
bool AudioDevice::owns(int channel, const void* owner) const {
    return output && channel >= 0 && channel < kChannels &&
           owners[static_cast<std::size_t>(channel)] == owner;
}

} // namespace engine
