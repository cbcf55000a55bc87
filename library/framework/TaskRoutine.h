#pragma once

#include "engine/core/Routine.h"
#include "engine/core/UniqueCoroutine.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>
#include <variant>

namespace library {

// What one step of a task waits for before the next: a frame, a time or a condition
// (engine::Wait), or a nested routine that runs to its end.
using TaskStep = std::variant<engine::Wait::Awaiter, engine::Routine>;

// The routine a Task runs: a coroutine that yields its waits one at a time, so the task can
// pause it or stop it between steps.
//     TaskRoutine fetch() { co_yield engine::Wait::seconds(0.5f); ... }
class [[nodiscard]] TaskRoutine final {
public:
    struct promise_type {
        TaskRoutine get_return_object() { return TaskRoutine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(engine::Wait::Awaiter wait) {
            current.emplace(std::move(wait));
            return {};
        }
        std::suspend_always yield_value(engine::Routine nested) {
            current.emplace(std::move(nested));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::optional<TaskStep> current;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    // Runs the routine up to its next yield and returns what it waits for; none once it has
    // ended. Rethrows an error the routine raised.
    std::optional<TaskStep> next();

private:
    explicit TaskRoutine(Handle h) : frame(h) {}

    engine::UniqueCoroutine<promise_type> frame;
};

} // namespace library
