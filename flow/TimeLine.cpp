#include "flow/TimeLine.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace flow {

void TimeLine::AddFrameCall(int frame, Action action) {
    if (!action || !*action) {
        spdlog::error("{}:{}: TimeLine: no action for step {}", __FILE__, __LINE__, frame);
        return;
    }
    std::vector<Action>& list = calls[frame];
    if (std::find(list.begin(), list.end(), action) == list.end()) {
        list.push_back(std::move(action));
    }
}

void TimeLine::addFrameCallsOnce(std::initializer_list<std::pair<int, Action>> steps) {
    if (!calls.empty()) {
        return;
    }
    for (const auto& [frame, action] : steps) {
        AddFrameCall(frame, action);
    }
}

void TimeLine::OnFrameUpdate() {
    if (!isRun) {
        return;
    }
    if (const auto it = calls.find(currentFrame); it != calls.end()) {
        // An action may register more: only those present when the step began run now, and
        // the list is indexed afresh as it may have grown.
        const std::size_t count = it->second.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Action call = it->second[i];
            (*call)();
        }
    }
    ++currentFrame;
    // At or past the end: a sequence of no steps would otherwise never end.
    if (currentFrame >= totalFrame) {
        if (runType == run_loop) {
            currentFrame = 0;
        } else if (runType == run_once) {
            isRun = false;
        }
    }
}

} // namespace flow
