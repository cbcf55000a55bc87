#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;
struct SDL_RWops;

namespace engine {

// A decoded sound (WAV or OGG), shared by the sources that hold it. It needs an open
// AudioDevice to decode. Sources count themselves in users(), so a cache can tell whether a
// clip is still in use; holding the shared_ptr keeps it from being freed while it plays.
class AudioClip final {
public:
    // Null, logged with the file or name and SDL_mixer's reason, when it cannot be decoded.
    static std::shared_ptr<AudioClip> load(const std::filesystem::path& path);
    static std::shared_ptr<AudioClip> fromBytes(const void* data, std::size_t size, std::string name);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return clipName; }
    float length() const { return seconds; }
    // How many sources hold this clip now.
    int users() const { return userCount; }

private:
    friend class AudioDevice;
    friend class AudioSource;

    AudioClip(Mix_Chunk* chunk, std::string name, float seconds);
    // Closes `rw`, which may be null when opening failed.
    static std::shared_ptr<AudioClip> decode(SDL_RWops* rw, std::string name);

    Mix_Chunk* chunk;
    std::string clipName;
    float seconds;
    int userCount = 0;
};

} // namespace engine
