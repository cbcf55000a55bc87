/*
 * Drives each TaskRoutine from an engine routine: run asks for the next step, awaits it and
 * repeats until the routine ends, fails or is stopped. Stop, Pause and Unpause only set flags that
 * this loop reads between steps.
 */
#include "library/framework/TaskManager.h"

#include "library/framework/HostObject.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace library {
namespace {

void logTaskError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        spdlog::error("task routine failed: {}", e.what());
    } catch (...) {
        spdlog::error("task routine failed with an unknown error");
    }
}

} // namespace

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(TaskRoutine routine) {
    singleton();
    return std::make_shared<TaskState>(std::move(routine));
}

TaskManager& TaskManager::singleton() {
    static std::shared_ptr<TaskManager> instance;
    return hostObject(instance, "TaskManager", false);
}

void TaskManager::TaskState::Start() {
    if (started) {
        spdlog::warn("a task was started twice; the second start is ignored");
        return;
    }
    started = true;
    isRunning = true;
    // The running routine holds its own reference to the state, so the task goes on after its Task
    // is dropped.
    singleton().startRoutine(run(shared_from_this()));
}

void TaskManager::TaskState::Stop() {
    stopped = true;
    isRunning = false;
}

engine::Routine TaskManager::run(std::shared_ptr<TaskState> task) {
    co_await engine::Wait::nextFrame();
    while (task->isRunning) {
        if (task->isPaused) {
            // A paused task looks again every frame, so a Stop during a pause ends it on the next
            // frame.
            co_await engine::Wait::nextFrame();
            continue;
        }
        std::exception_ptr error;
        try {
            std::optional<TaskStep> step = task->routine.next();
            if (!step) {
                task->isRunning = false;
                break;
            }
            if (auto* wait = std::get_if<engine::Wait::Awaiter>(&*step)) {
                co_await *wait;
            } else {
                co_await std::move(std::get<engine::Routine>(*step));
            }
        } catch (...) {
            // Covers both the routine's own error and one raised by the step it waits for.
            error = std::current_exception();
        }
        if (error) {
            logTaskError(error);
            task->isRunning = false;
        }
    }
    task->Finished.emit(task->stopped);
}

} // namespace library
