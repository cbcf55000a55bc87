/*
 * Plays a clip by keeping its own timeline and, where possible, a mixer channel beside it. The
 * timeline alone answers isPlaying() and time(), so a source without a channel behaves the same.
 * Changing the clip stops playback and moves the user count from the old clip to the new one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::~AudioSource() {
    // Also reached for sources never attached to a live object.
    setClip(nullptr);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing and its user count unchanged.
    if (clip == current) {
        return;
    }
    // Must come before the old clip is released, while its samples still exist for the channel.
    stop();
    if (current) {
        --current->userCount;
    }
    current = std::move(clip);
    if (current) {
        ++current->userCount;
    }
}

void AudioSource::setVolume(float volume) {
    level = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* device = AudioDevice::current()) {
        device->setVolume(channel, this, outputVolume());
    }
}

void AudioSource::setMute(bool mute) {
    muted = mute;
    // Sends the effective volume to the channel; `level` itself is untouched, so unmuting restores
    // it.
    setVolume(level);
}

void AudioSource::play() {
    if (!current) {
        return;
    }
    stop();
    // Set even when no channel is found, so the sound still runs its length silently.
    started = true;
    startedAt = Time::unscaledTime();
    if (AudioDevice* device = AudioDevice::current()) {
        channel = device->play(this, *current, looping, outputVolume());
    }
}

void AudioSource::stop() {
    if (AudioDevice* device = AudioDevice::current()) {
        device->stop(channel, this);
    }
    channel = -1;
    started = false;
    paused = false;
}

void AudioSource::pause() {
    // Also keeps a second pause() from overwriting `pausedAt`.
    if (!isPlaying()) {
        return;
    }
    paused = true;
    pausedAt = Time::unscaledTime();
    if (AudioDevice* device = AudioDevice::current()) {
        device->setPaused(channel, this, true);
    }
}

void AudioSource::unPause() {
    if (!paused) {
        return;
    }
    paused = false;
    // Started at 10, paused at 12 and resumed at 20, the start moves to 18, so 2 seconds remain
    // elapsed.
    startedAt += Time::unscaledTime() - pausedAt;
    if (AudioDevice* device = AudioDevice::current()) {
        device->setPaused(channel, this, false);
    }
}

bool AudioSource::isPlaying() const {
    return started && !paused && current && (looping || elapsed() < current->length());
}

float AudioSource::time() const {
    if (!started || !current) {
        return 0.0f;
    }
    const double length = current->length();
    const double t = elapsed();
    // A looping clip of 2 seconds is at 1 after 5 seconds. A length of 0 skips fmod, which would
    // give NaN.
    if (looping && length > 0) {
        return static_cast<float>(std::fmod(t, length));
    }
    return static_cast<float>(std::min(t, length));
}

void AudioSource::onDestroy() {
    // The destructor's later call then finds no clip and returns at once.
    setClip(nullptr);
}

double AudioSource::elapsed() const {
    return (paused ? pausedAt : Time::unscaledTime()) - startedAt;
}

} // namespace engine
