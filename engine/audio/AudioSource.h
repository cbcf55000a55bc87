#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class AudioClip;

// Plays one clip, once or looping, through the open AudioDevice. Playing time runs on rendered
// unscaled time on every backend, so sounds go on while the battle is paused and isPlaying()
// turns false on the frame a clip's length is reached, with or without audio output.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    // Stops what plays; the source counts itself as a user of the new clip.
    void setClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& clip() const { return current; }

    // Clamped to [0, 1].
    void setVolume(float volume);
    float volume() const { return level; }
    // Kept for the callers; the mixer plays every clip at its own pitch.
    void setPitch(float pitch) { speed = pitch; }
    float pitch() const { return speed; }
    // Takes effect at the next play().
    void setLoop(bool loop) { looping = loop; }
    bool loop() const { return looping; }
    void setMute(bool mute);
    bool mute() const { return muted; }

    // From the start of the clip; nothing without a clip.
    void play();
    void stop();
    void pause();
    void unPause();
    // False while paused, after stop(), and once a clip played once has reached its length.
    bool isPlaying() const;
    // Seconds into the clip (wrapping while looping); 0 when stopped.
    float time() const;

protected:
    void onDisable() override { stop(); }
    void onDestroy() override;

private:
    double elapsed() const;
    float outputVolume() const { return muted ? 0.0f : level; }

    std::shared_ptr<AudioClip> current;
    float level = 1;
    float speed = 1;
    bool looping = false;
    bool muted = false;
    bool started = false;
    bool paused = false;
    double startedAt = 0; // unscaled frame time of play(), moved on by each pause
    double pausedAt = 0;
    int channel = -1;
};

} // namespace engine
