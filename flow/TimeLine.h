#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace flow {

// Calls registered actions at given logic steps of a sequence of totalFrame steps, once or
// looping. A plain object: it advances only when its owner (a monster timing its skills) ticks
// it, once per logic step, and is created stopped.
class TimeLine final {
public:
    static constexpr std::int32_t run_once = 0;
    static constexpr std::int32_t run_loop = 1;

    // An action is known by this handle: the same handle is registered once per step.
    using Action = std::shared_ptr<const std::function<void()>>;
    static Action action(std::function<void()> call) {
        return std::make_shared<const std::function<void()>>(std::move(call));
    }

    TimeLine(std::int32_t runType = run_once, std::int32_t totalFrame = 0)
        : runType(runType), totalFrame(totalFrame) {}

    // Appends `action` to the actions of step `frame`, unless that step already holds it.
    void AddFrameCall(int frame, Action action);
    // Adds the (step, action) pairs of `steps` unless any step holds an action already: an
    // owner's Init may run again on the same object and must not register its steps twice.
    void addFrameCallsOnce(std::initializer_list<std::pair<int, Action>> steps);
    // Runs from step 0.
    void Replay() {
        isRun = true;
        currentFrame = 0;
    }
    void pause() { isRun = false; }
    void unpause() { isRun = true; }
    // One logic step: the actions of the current step in the order they were added, then the
    // next step. At or past the end a loop starts again from 0 and a once-run stops there
    // (currentFrame stays at totalFrame); any other run type counts on.
    void OnFrameUpdate();

    std::int32_t runType;
    std::int32_t totalFrame;
    std::int32_t currentFrame = 0;
    std::map<int, std::vector<Action>> calls;
    bool isRun = false;
};

} // namespace flow
