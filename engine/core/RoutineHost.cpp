/*
 * Keeps coroutines running across frames. start() runs a routine up to its first suspension; from
 * then on tickAll() asks due() about the recorded wait and passes ready routines to resume(),
 * which also logs errors and frees ended ones. An awaiter records its wait in the RoutineState
 * that a routine shares with those nested in it. A routine can stop itself or its host while it
 * executes, so stopping only flags a running frame, and resume() destroys it once it has
 * suspended.
 */
#include "engine/core/RoutineHost.h"

#include "engine/core/Time.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

void Wait::Awaiter::await_suspend(Routine::Handle h) const {
    RoutineState& state = *h.promise().state;
    state.leaf = h;
    state.wait = kind;
    // A NextFrame or Until wait begun in frame 10 gets 11 here, so a tick later in frame 10 does
    // not resume it.
    state.resumeFrame = Time::frameCount() + 1;
    state.startTime = Time::time();
    state.seconds = seconds;
    state.condition = condition;
}

bool RoutineHandle::running() const {
    const auto s = state.lock();
    return s && !s->finished && !s->stopRequested;
}

RoutineHost::RoutineHost(std::function<bool()> isActive) : isActive(std::move(isActive)) {}

RoutineHost::~RoutineHost() {
    if (core) {
        stopAll();
        core->alive = false;
    }
}

std::vector<std::weak_ptr<RoutineHost::Core>>& RoutineHost::hosts() {
    static std::vector<std::weak_ptr<Core>> all;
    return all;
}

RoutineHandle RoutineHost::start(Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->top = routine.release();
    if (!state->top) {
        return {};
    }
    // Set before the first resume, because the routine's first wait reaches its state through this
    // pointer.
    state->top.promise().state = state.get();
    state->leaf = state->top;
    if (!core) {
        core = std::make_shared<Core>();
        core->isActive = isActive;
        hosts().push_back(core);
    }
    // Listed before it runs, so that stopAll() called during its first stretch finds it. isActive
    // is not asked here: that stretch runs even on a paused host.
    core->routines.push_back(state);
    resume(*core, state);
    return RoutineHandle{state};
}

void RoutineHost::stop(const RoutineHandle& handle) {
    const auto state = handle.state.lock();
    if (!state || !core) {
        return;
    }
    auto& list = core->routines;
    // A handle from another host is ignored.
    if (std::find(list.begin(), list.end(), state) == list.end()) {
        return;
    }
    state->stopRequested = true;
    if (!state->running) {
        destroyFrame(*state);
        std::erase(list, state);
    }
}

void RoutineHost::stopAll() {
    if (!core) {
        return;
    }
    // A routine that stops its own host is still on the stack: it is freed when it suspends.
    for (const auto& state : core->routines) {
        state->stopRequested = true;
        if (!state->running) {
            destroyFrame(*state);
        }
    }
    std::erase_if(core->routines, [](const auto& s) { return !s->running; });
}

std::size_t RoutineHost::runningCount() const {
    if (!core) {
        return 0;
    }
    return static_cast<std::size_t>(std::count_if(core->routines.begin(), core->routines.end(),
                                                  [](const auto& s) { return !s->stopRequested; }));
}

void RoutineHost::destroyFrame(RoutineState& state) {
    if (state.top) {
        // Nested routines live in awaiters inside their parent's frame, so destroying the top one
        // frees the whole chain.
        state.top.destroy();
        state.top = {};
    }
    state.finished = true;
}

bool RoutineHost::due(const RoutineState& state) {
    switch (state.wait) {
    case WaitKind::NextFrame:
        return Time::frameCount() >= state.resumeFrame;
    case WaitKind::Seconds:
        return Time::time() - state.startTime >= state.seconds;
    case WaitKind::Until:
        return Time::frameCount() >= state.resumeFrame && (!state.condition || state.condition());
    case WaitKind::None:
        return true;
    case WaitKind::Nested:
        return false;
    }
    return false;
}

void RoutineHost::resume(Core& core, const std::shared_ptr<RoutineState>& state) {
    state->running = true;
    state->leaf.resume();
    state->running = false;
    const bool done = state->top.done();
    // A nested routine's error is rethrown in its parent, so only one that escaped the top routine
    // arrives here.
    if (done && state->top.promise().error) {
        try {
            std::rethrow_exception(state->top.promise().error);
        } catch (const std::exception& e) {
            spdlog::error("routine stopped by an error: {}", e.what());
        } catch (...) {
            spdlog::error("routine stopped by an unknown error");
        }
    }
    if (done || state->stopRequested || !core.alive) {
        destroyFrame(*state);
        // `state` must not refer to an element of core.routines, which this erase removes; the
        // callers pass their own copy.
        std::erase(core.routines, state);
    }
}

std::size_t RoutineHost::activeHostCount() {
    auto& all = hosts();
    std::erase_if(all, [](const auto& weak) { return weak.expired(); });
    return all.size();
}

void RoutineHost::tickAll() {
    auto& all = hosts();
    std::erase_if(all, [](const auto& weak) { return weak.expired(); });
    // Hosts and routines started during this tick wait for the next frame.
    const std::size_t hostCount = all.size();
    for (std::size_t i = 0; i < hostCount; ++i) {
        const auto core = all[i].lock();
        if (!core || !core->alive || core->routines.empty() || (core->isActive && !core->isActive())) {
            continue;
        }
        // The copy keeps each state alive and the loop valid while routines end, stop one another
        // or start new ones.
        const auto snapshot = core->routines;
        for (const auto& state : snapshot) {
            if (!core->alive || state->finished || state->stopRequested) {
                continue;
            }
            if (due(*state)) {
                resume(*core, state);
            }
        }
    }
}

} // namespace engine
