#include "flow/FlipBook.h"

#include "library/widgets/UIAnimation.h"

namespace flow {
namespace {

constexpr auto kOnce = static_cast<std::int32_t>(library::AnimationPlayType::once);
constexpr auto kPingPong = static_cast<std::int32_t>(library::AnimationPlayType::pingPong);

} // namespace

int FlipBook::advance(float delta, int frames, std::int32_t playType, float totalTime, float& time,
                      bool& isRun, bool& reversal, float& percentage) {
    if (frames <= 0) {
        return -1;
    }
    const int last = frames - 1;
    time += delta;
    const bool timed = totalTime > 0;
    bool stopped = false;
    if (!timed || time > totalTime) {
        // Taken off once a frame: a frame longer than the whole sequence leaves
        // time past its end, which the clamp below keeps inside the list.
        time = timed ? time - totalTime : 0;
        if (playType == kOnce) {
            isRun = false;
            stopped = true;
        } else if (playType == kPingPong) {
            reversal = !reversal;
        }
    }
    if (stopped) {
        percentage = reversal ? 0.0f : 1.0f;
        return reversal ? 0 : last;
    }
    if (!timed) {
        percentage = reversal ? 1.0f : 0.0f;
        return reversal ? last : 0;
    }
    const float forward = time / totalTime;
    percentage = reversal ? 1 - forward : forward;
    const float position = percentage * static_cast<float>(frames);
    // The end of a pass (position == frames) and a reversed pass run past its start both land on
    // the nearest frame of the list.
    if (!(position > 0)) {
        return 0;
    }
    return position < static_cast<float>(frames) ? static_cast<int>(position) : last;
}

} // namespace flow
