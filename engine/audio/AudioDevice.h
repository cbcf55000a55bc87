#pragma once

#include <memory>
#include <vector>

namespace engine {

class AudioClip;

// The sound output: SDL_mixer with kChannels mixing channels, or the silent backend for headless
// runs and machines where audio cannot open. The silent backend still decodes clips (through
// SDL's dummy driver) so their lengths are known; sources then play on the frame clock alone.
// One device at a time; the app opens it at start-up and keeps it for the run.
class AudioDevice final {
public:
    // The sound pool's 30 sources, the music source and room for the odd extra.
    static constexpr int kChannels = 48;

    // Null only when a device is open already. `silent` asks for the silent backend.
    static std::unique_ptr<AudioDevice> open(bool silent);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The open device, or null; without one, sources behave as on the silent backend.
    static AudioDevice* current() { return instance; }
    bool silent() const { return !output; }
    // Clips can be decoded: the mixer is open, on the real output or the dummy driver.
    bool decodes() const { return mixer; }

    // Channel control for AudioSource. `owner` marks whose sound a channel plays, so a source
    // never stops a channel that another source has taken over since. play() gives the
    // channel, or -1 when silent or every channel is busy.
    int play(const void* owner, const AudioClip& clip, bool loop, float volume);
    void stop(int channel, const void* owner);
    void setPaused(int channel, const void* owner, bool paused);
    void setVolume(int channel, const void* owner, float volume);

private:
    AudioDevice() = default;
    bool openMixer(bool dummyDriver);
    bool owns(int channel, const void* owner) const;

    static AudioDevice* instance;
    bool audioSubsystem = false;
    bool mixer = false;
    bool output = false;
    std::vector<const void*> owners;
};

} // namespace engine
