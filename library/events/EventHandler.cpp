/*
 * Builds handlers and decides at call time whether they may still run. Identity is kept as a
 * target and an operation beside the callable, because std::function objects cannot be compared
 * with each other.
 */
#include "library/events/EventHandler.h"

#include "engine/scene/Component.h"

namespace library {

EventHandler EventHandler::function(void (*fn)(const std::string&, std::any&)) {
    return EventHandler(nullptr, std::make_shared<OperationOf<void (*)(const std::string&, std::any&)>>(fn),
                        fn, {}, false);
}

EventHandler EventHandler::keyed(const void* owner, std::string key, Call call) {
    // The callable takes no part in identity, so two handlers with the same owner and key are
    // equal even if they run different code.
    return EventHandler(owner, std::make_shared<OperationOf<std::string>>(std::move(key)), std::move(call),
                        {}, false);
}

EventHandler::EventHandler(const void* target, std::shared_ptr<const Operation> operation, Call call,
                           std::weak_ptr<const void> guard, bool guarded)
    : target(target),
      operation(std::move(operation)),
      call(std::move(call)),
      guard(std::move(guard)),
      guarded(guarded) {}

void EventHandler::operator()(const std::string& eventName, std::any& data) const {
    if (!guarded) {
        call(eventName, data);
        return;
    }
    // Held for the call, so a handler that drops the last owner of its target finishes safely.
    const auto keep = guard.lock();
    if (!keep) {
        return;
    }
    // For a target that is not a component this pointer is empty, so the check falls through to
    // the call.
    if (const auto target = component.lock(); target && !target->alive()) {
        return;
    }
    call(eventName, data);
}

bool EventHandler::operator==(const EventHandler& other) const {
    // Operations of different types compare unequal, so a keyed handler never equals a plain
    // function.
    return target == other.target && operation->equals(*other.operation);
}

} // namespace library
