#include "library/framework/TaskRoutine.h"

#include <utility>

namespace library {

TaskRoutine& TaskRoutine::operator=(TaskRoutine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

TaskRoutine::~TaskRoutine() {
    if (handle) {
        handle.destroy();
    }
}

std::optional<TaskStep> TaskRoutine::next() {
    if (!handle || handle.done()) {
        return std::nullopt;
    }
    promise_type& promise = handle.promise();
    promise.current.reset();
    handle.resume();
    if (promise.error) {
        std::rethrow_exception(std::exchange(promise.error, nullptr));
    }
    if (handle.done()) {
        return std::nullopt;
    }
    return std::move(promise.current);
}

} // namespace library
