#pragma once

#include "library/events/EventHandler.h"

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace library {

// The game's publish-and-subscribe hub: event name (exact, case-sensitive) to the handlers
// registered for it, called at once on the caller's thread in registration order. Main thread
// only: work from other threads reaches it through Loom.
class EventCenter final {
public:
    // Appends; the same handler added twice runs twice.
    static void addListener(const std::string& eventName, EventHandler handler);
    // Removes the most recently added equal handler; unknown names and handlers change nothing.
    static void removeListener(const std::string& eventName, const EventHandler& handler);
    // Runs the handlers registered when the dispatch begins: one added meanwhile waits for the
    // next dispatch, one removed meanwhile still runs. A handler that throws is logged and the
    // others still run, so one broken screen cannot keep an event from the rest.
    static void dispatchEvent(const std::string& eventName, std::any data = {});
    static void clearup();

    // 0 for a name that has no handlers (such a name is not kept in the table).
    static std::size_t listenerCount(const std::string& eventName);

private:
    // Lists are never changed in place, so a dispatch can hold on to the one it started with.
    using HandlerList = std::shared_ptr<const std::vector<EventHandler>>;
    static std::unordered_map<std::string, HandlerList>& events();
};

} // namespace library
