/*
 * Subscribes a recorder to a list of named events and stores their dispatches in arrival order for
 * tests to query. Registration and removal build the handler through the same helper, so a removal
 * is matched by owner and key, since two separately created lambdas cannot be compared.
 */
#include "tests/library/EventRecorder.h"

#include "library/events/EventCenter.h"

#include <algorithm>

namespace tests {
namespace {

library::EventHandler handlerFor(EventRecorder* owner, std::vector<EventRecorder::Entry>& recorded) {
    // The lambda refers to the owner's vector, so the handler has to be gone before that vector
    // is. The destructor body removes it ahead of member destruction, which keeps this order.
    return library::EventHandler::keyed(owner, "record",
                                        [&recorded](const std::string& name, std::any& data) {
                                            recorded.push_back({name, data, std::this_thread::get_id()});
                                        });
}

} // namespace

EventRecorder::EventRecorder(std::vector<std::string> names) : eventNames(std::move(names)) {
    for (const std::string& name : eventNames) {
        library::EventCenter::addListener(name, handlerFor(this, recorded));
    }
}

EventRecorder::~EventRecorder() {
    for (const std::string& name : eventNames) {
        library::EventCenter::removeListener(name, handlerFor(this, recorded));
    }
}

std::vector<std::string> EventRecorder::names() const {
    std::vector<std::string> result;
    for (const Entry& entry : recorded) {
        result.push_back(entry.name);
    }
    return result;
}

std::size_t EventRecorder::count(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(recorded.begin(), recorded.end(), [&](const Entry& e) { return e.name == name; }));
}

} // namespace tests
