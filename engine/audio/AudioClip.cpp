/*
 * Decodes a sound from a file or from memory into an SDL_mixer chunk and works out its length.
 * Both entry points open an SDL stream and pass it to decode(), which owns the stream from then on
 * and closes it on each way out. The finished clip owns the chunk and frees it when the last
 * shared_ptr goes.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& path) {
    return decode(SDL_RWFromFile(path.string().c_str(), "rb"), path.string());
}

std::shared_ptr<AudioClip> AudioClip::fromBytes(const void* data, std::size_t size, std::string name) {
    // SDL reads straight from the caller's memory without copying it, so the bytes must stay valid
    // until this call returns.
    return decode(SDL_RWFromConstMem(data, static_cast<int>(size)), std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::decode(SDL_RWops* rw, std::string name) {
    // The stream was opened before this test, so it has to be closed here by hand.
    if (AudioDevice::current() == nullptr || !AudioDevice::current()->decodes()) {
        if (rw != nullptr) {
            SDL_RWclose(rw);
        }
        spdlog::error("{}: sound not loaded, no audio device decodes", name);
        return nullptr;
    }
    if (rw == nullptr) {
        spdlog::error("{}: sound not loaded: {}", name, SDL_GetError());
        return nullptr;
    }
    // The 1 makes SDL_mixer close the stream, on failure as well, so it must not be closed again
    // below.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (chunk == nullptr) {
        spdlog::error("{}: sound not loaded: {}", name, Mix_GetError());
        return nullptr;
    }
    // The chunk holds samples in the device's format: its byte count gives the length.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // For 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes; 176400 bytes at 44100 Hz are 44100
    // frames, or 1 second.
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    const float seconds =
        frequency > 0 && frameBytes > 0 ? static_cast<float>(chunk->alen / frameBytes) / frequency : 0.0f;
    return std::shared_ptr<AudioClip>(new AudioClip(chunk, std::move(name), seconds));
}

AudioClip::AudioClip(Mix_Chunk* chunk, std::string name, float seconds)
    : chunk(chunk), clipName(std::move(name)), seconds(seconds) {}

AudioClip::~AudioClip() {
    // Mix_FreeChunk also halts any channel still playing it.
    Mix_FreeChunk(chunk);
}

} // namespace engine
