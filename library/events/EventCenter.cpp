/*
 * Maps event names to shared handler lists in one process-wide table. Adding and removing build a
 * new list and swap it in, while a dispatch walks the list it took at its start, so handlers may
 * add, remove or clear during a dispatch.
 */
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace library {

std::unordered_map<std::string, EventCenter::HandlerList>& EventCenter::events() {
    static std::unordered_map<std::string, HandlerList> table;
    return table;
}

void EventCenter::addListener(const std::string& eventName, EventHandler handler) {
    HandlerList& slot = events()[eventName];
    auto list = slot ? std::make_shared<std::vector<EventHandler>>(*slot)
                     : std::make_shared<std::vector<EventHandler>>();
    list->push_back(std::move(handler));
    slot = std::move(list);
}

void EventCenter::removeListener(const std::string& eventName, const EventHandler& handler) {
    const auto found = events().find(eventName);
    if (found == events().end()) {
        return;
    }
    const std::vector<EventHandler>& current = *found->second;
    // Walking backwards finds the latest match: removing A from A, B, A leaves A, B. The index is
    // tested before it is decremented, so the unsigned value stops correctly at 0.
    for (std::size_t i = current.size(); i-- > 0;) {
        if (current[i] == handler) {
            if (current.size() == 1) {
                events().erase(found);
                return;
            }
            auto list = std::make_shared<std::vector<EventHandler>>(current);
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            // `current` may dangle after this assignment, which can drop the last reference to the
            // old list, so nothing may read it afterwards.
            found->second = std::move(list);
            return;
        }
    }
}

void EventCenter::dispatchEvent(const std::string& eventName, std::any data) {
    const auto found = events().find(eventName);
    if (found == events().end()) {
        return;
    }
    // This copy keeps the list alive even if a handler erases the entry and thereby invalidates
    // `found`.
    const HandlerList snapshot = found->second;
    for (const EventHandler& handler : *snapshot) {
        try {
            handler(eventName, data);
        } catch (const std::exception& e) {
            spdlog::error("handler of event \"{}\" failed: {}", eventName, e.what());
        } catch (...) {
            spdlog::error("handler of event \"{}\" failed with an unknown error", eventName);
        }
    }
}

void EventCenter::clearup() {
    events().clear();
}

std::size_t EventCenter::listenerCount(const std::string& eventName) {
    const auto found = events().find(eventName);
    return found == events().end() ? 0 : found->second->size();
}

} // namespace library
