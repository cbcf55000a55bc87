#pragma once

#include "library/framework/TaskManager.h"
#include "library/framework/TaskRoutine.h"
#include "library/util/Signal.h"

#include <memory>

namespace library {

// A routine run as a task with start, stop, pause and a finished notification. The task may be
// dropped while it runs: its routine goes on and its subscribers are still told.
class Task final {
public:
    explicit Task(TaskRoutine routine, bool autoStart = true);

    bool Running() const { return state->Running(); }
    bool Paused() const { return state->Paused(); }
    void Start() { state->Start(); }
    void Stop() { state->Stop(); }
    void Pause() { state->Pause(); }
    void Unpause() { state->Unpause(); }

    // True when the task ended through Stop.
    Signal<bool> Finished;

private:
    std::shared_ptr<TaskManager::TaskState> state;
};

} // namespace library
