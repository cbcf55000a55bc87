#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "flow/FlipBook.h"

#include <cstdint>

namespace flow {

// What MeshAnimation and SpriteAnimation share: a flip-book through a list of frames on rendered
// frame time, which the battle's pause does not stop. `Kind` gives the list (frameCount), the
// renderer (lookUpRenderer, dropRenderer) and showFrame(index), which shows an index in range
// and makes it the frame shown.
template <class Kind>
class FrameListAnimation : public engine::Component {
public:
    // Seconds per frame.
    float frameInterval = 0.03f;
    // Play when the component starts.
    bool isAutoStart = true;
    // 0 once, 1 loop, 2 ping-pong (library::AnimationPlayType).
    std::int32_t playType = 0;

    // Starts at the first frame unless already playing; without frames it only stops. The
    // direction of a ping-pong is kept.
    void play();
    // The frame shown stays.
    void stop() { _isRun = false; }
    bool isPlaying() const { return _isRun; }
    int getFrame() const { return _frameIndex; }
    // Stops on frame `index`; an index outside the list only stops.
    void playIndex(int index) {
        stop();
        kind().showFrame(index);
    }

protected:
    void awake() override { kind().lookUpRenderer(); }
    void start() override {
        if (isAutoStart) {
            play();
        }
    }
    void update() override;
    void onDestroy() override {
        _isRun = false;
        kind().dropFrames();
    }

    bool _isRun = false;
    // Position in the sequence, 0 to 1.
    float _percentage = 0;
    // Playing backwards (ping-pong).
    bool _reversal = false;
    int _frameIndex = 0;
    // Seconds into the sequence.
    float _time = 0;
    float _totalTime = 0;

private:
    Kind& kind() { return static_cast<Kind&>(*this); }
};

template <class Kind>
void FrameListAnimation<Kind>::play() {
    const int frames = kind().frameCount();
    if (frames <= 0) {
        _isRun = false;
        return;
    }
    if (_isRun) {
        return;
    }
    _frameIndex = 0;
    _time = 0;
    _totalTime = frameInterval * static_cast<float>(frames);
    _isRun = true;
    kind().showFrame(0);
}

template <class Kind>
void FrameListAnimation<Kind>::update() {
    if (!_isRun) {
        return;
    }
    // The list may have changed since play: the index stays inside the list as it is now.
    const int index = FlipBook::advance(engine::Time::deltaTime(), kind().frameCount(), playType, _totalTime,
                                        _time, _isRun, _reversal, _percentage);
    if (index < 0) {
        _isRun = false;
        return;
    }
    _frameIndex = index;
    kind().showFrame(index);
}

} // namespace flow
