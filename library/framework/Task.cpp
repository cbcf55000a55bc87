/*
 * Creates the task state and links its end to Finished before starting it, so no end is missed.
 */
#include "library/framework/Task.h"

namespace library {

Task::Task(TaskRoutine routine, bool autoStart) : state(TaskManager::CreateTask(std::move(routine))) {
    state->Finished.connect([finished = Finished](bool manual) { finished.emit(manual); });
    if (autoStart) {
        Start();
    }
}

} // namespace library
