#pragma once

#include "engine/core/Routine.h"
#include "engine/core/RoutineHost.h"
#include "engine/scene/Component.h"

namespace library {

// Starts and stops routines on the persistent scene object "ThreadManager"; the content update
// runs its remote-list fetch here.
class ThreadManager final : public engine::Component {
public:
    // Made on first use, and again after its object was destroyed. Main thread only.
    static ThreadManager& current();

    engine::RoutineHandle runThread(engine::Routine routine) { return startRoutine(std::move(routine)); }
    void stopThread(const engine::RoutineHandle& handle) { stopRoutine(handle); }
};

} // namespace library
