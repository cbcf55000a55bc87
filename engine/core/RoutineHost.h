#pragma once

#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Refers to one started routine; goes stale (running() false) once it ends or is stopped.
class RoutineHandle final {
public:
    RoutineHandle() = default;
    bool running() const;

private:
    friend class RoutineHost;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state(std::move(s)) {}
    std::weak_ptr<RoutineState> state;
};

// Owns running routines and stops them all when it goes away, so a routine never outlives the
// component or object it belongs to. While `isActive` is false its routines are paused.
// RoutineHost::tickAll (once per rendered frame, from the frame loop) resumes what is due. Every
// component has a host, but one is set up and visited only from its first routine on, so the
// thousands of components that never start one cost nothing per frame.
class RoutineHost final {
public:
    explicit RoutineHost(std::function<bool()> isActive = {});
    ~RoutineHost();
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle start(Routine routine);
    void stop(const RoutineHandle& handle);
    void stopAll();
    std::size_t runningCount() const;

    // Resumes every routine of every live host whose wait is over, in start order.
    static void tickAll();
    // Hosts that have started a routine and still exist: the ones tickAll visits.
    static std::size_t activeHostCount();

private:
    struct Core {
        std::vector<std::shared_ptr<RoutineState>> routines;
        std::function<bool()> isActive;
        bool alive = true;
    };

    static void resume(Core& core, const std::shared_ptr<RoutineState>& state);
    static bool due(const RoutineState& state);
    static void destroyFrame(RoutineState& state);
    static std::vector<std::weak_ptr<Core>>& hosts();

    std::function<bool()> isActive;
    std::shared_ptr<Core> core; // made by the first start()
};

} // namespace engine
