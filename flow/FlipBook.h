#pragma once

#include <cstdint>

namespace flow {

// The clock the flip-books (MeshAnimation, SpriteAnimation, UVAnimation) share: one rendered
// frame of a playing sequence. Play types are those of library::AnimationPlayType: 0 once,
// 1 loop, 2 ping-pong; any other value runs on like a loop.
class FlipBook final {
public:
    FlipBook() = delete;

    // Moves a sequence of `frames` frames lasting `totalTime` seconds on by `delta` seconds and
    // gives the frame to show, always inside 0 .. frames - 1 (-1 when there are no frames). A
    // once-play that ends clears `isRun` and rests on its last frame (its first when reversed).
    // A sequence of no length (a frame interval of 0 or less) is over at every frame, so nothing
    // divides by it.
    static int advance(float delta, int frames, std::int32_t playType, float totalTime, float& time,
                       bool& isRun, bool& reversal, float& percentage);
};

} // namespace flow
