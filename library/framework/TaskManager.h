#pragma once

#include "engine/scene/Component.h"
#include "library/framework/TaskRoutine.h"
#include "library/util/Signal.h"

#include <memory>

namespace library {

// Runs task routines on the scene object "TaskManager" (made on first use, not kept across
// scene changes). Screens' transitions, bundle fetches and sound callbacks run as tasks.
class TaskManager final : public engine::Component {
public:
    // One task's routine and flags. Its first step runs one rendered frame after Start, never
    // inside the call; Stop takes effect when the current wait is over.
    class TaskState final : public std::enable_shared_from_this<TaskState> {
    public:
        explicit TaskState(TaskRoutine routine) : routine(std::move(routine)) {}

        bool Running() const { return isRunning; }
        bool Paused() const { return isPaused; }
        // Once only: a task is never restarted.
        void Start();
        void Stop();
        void Pause() { isPaused = true; }
        void Unpause() { isPaused = false; }

        // Raised when the task ends: true when it ended through Stop. Also raised (false) after
        // the routine failed, so whoever waits on the task is not left waiting.
        Signal<bool> Finished;

    private:
        friend class TaskManager;

        TaskRoutine routine;
        bool isRunning = false;
        bool isPaused = false;
        bool stopped = false;
        bool started = false;
    };

    static std::shared_ptr<TaskState> CreateTask(TaskRoutine routine);

private:
    static TaskManager& singleton();
    static engine::Routine run(std::shared_ptr<TaskState> task);
};

} // namespace library
