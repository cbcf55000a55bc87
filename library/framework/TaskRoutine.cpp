/*
 * Advances a coroutine by one yield per call and hands out its wait, or none at the end.
 */
#include "library/framework/TaskRoutine.h"

#include <utility>

namespace library {

std::optional<TaskStep> TaskRoutine::next() {
    const Handle handle = frame.get();
    if (!handle || handle.done()) {
        return std::nullopt;
    }
    promise_type& promise = handle.promise();
    promise.current.reset();
    handle.resume();
    if (promise.error) {
        // Cleared as it is thrown, so a further call finds the routine done and returns none.
        std::rethrow_exception(std::exchange(promise.error, nullptr));
    }
    if (handle.done()) {
        return std::nullopt;
    }
    return std::move(promise.current);
}

} // namespace library
