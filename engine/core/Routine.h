#pragma once

#include "engine/core/UniqueCoroutine.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

struct RoutineState;

// A routine is a C++20 coroutine that waits for frames, rendered time, a condition or a nested
// routine and resumes from the frame loop. Start it on a RoutineHost (every Component has one):
//     Routine blink() { co_await Wait::seconds(0.5f); ... }
//     host.start(blink());
// Awaiting another Routine runs it at once and resumes the caller when it has finished.
// Name a lambda that captures by value before awaiting on it: GCC 12 destroys a lambda temporary
// inside a co_await or co_yield expression twice, which frees what it captured too early.
class [[nodiscard]] Routine final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineState* state = nullptr;        // the top-level routine this frame belongs to
        std::coroutine_handle<> continuation; // the routine awaiting this one, if nested
        std::exception_ptr error;
    };

    // Awaiting a nested routine.
    auto operator co_await() && noexcept;

private:
    friend class RoutineHost;
    explicit Routine(Handle h) : frame(h) {}
    Handle release() { return frame.release(); }

    UniqueCoroutine<promise_type> frame;
};

// What a suspended routine is waiting for; the scheduler resumes it once satisfied.
enum class WaitKind { None, NextFrame, Seconds, Until, Nested };

struct RoutineState {
    Routine::Handle top;
    std::coroutine_handle<> leaf; // innermost running frame: what to resume
    WaitKind wait = WaitKind::None;
    std::int64_t resumeFrame = 0;
    double startTime = 0;
    double seconds = 0;
    std::function<bool()> condition;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

// The awaitables a routine can wait on.
class Wait final {
public:
    struct Awaiter {
        WaitKind kind;
        double seconds = 0;
        std::function<bool()> condition;

        bool await_ready() const noexcept { return false; }
        void await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}
    };

    // Resumes in the next rendered frame.
    static Awaiter nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
    // Resumes once this many seconds of scaled rendered time have passed.
    static Awaiter seconds(float s) { return {WaitKind::Seconds, s, {}}; }
    // Checks the condition once per frame, from the next frame on.
    static Awaiter until(std::function<bool()> condition) {
        return {WaitKind::Until, 0, std::move(condition)};
    }
};

inline auto Routine::promise_type::final_suspend() noexcept {
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) const noexcept {
            promise_type& p = h.promise();
            if (p.continuation) {
                p.state->leaf = p.continuation;
                p.state->wait = WaitKind::None;
                return p.continuation;
            }
            p.state->finished = true;
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    return FinalAwaiter{};
}

inline auto Routine::operator co_await() && noexcept {
    struct NestedAwaiter {
        Routine child;
        bool await_ready() const noexcept { return !child.frame || child.frame.get().done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            promise_type& p = child.frame.get().promise();
            p.state = parent.promise().state;
            p.continuation = parent;
            p.state->leaf = child.frame.get();
            p.state->wait = WaitKind::Nested;
            return child.frame.get();
        }
        void await_resume() const {
            if (child.frame && child.frame.get().promise().error) {
                std::rethrow_exception(child.frame.get().promise().error);
            }
        }
    };
    return NestedAwaiter{std::move(*this)};
}

} // namespace engine
