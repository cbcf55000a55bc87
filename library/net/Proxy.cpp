#include "library/net/Proxy.h"

#include "library/events/EventCenter.h"

namespace library {

Proxy::~Proxy() {
    clear();
}

void Proxy::init() {
    clear();
    for (const std::string& name : getEventTypes()) {
        EventHandler handler = EventHandler::member(this, &Proxy::receive);
        EventCenter::addListener(name, handler);
        registered.emplace_back(name, std::move(handler));
    }
}

void Proxy::clear() {
    // Removed by the handlers kept from init: in the destructor this is no longer the most
    // derived object, so a handler made now might not equal them.
    for (const auto& [name, handler] : registered) {
        EventCenter::removeListener(name, handler);
    }
    registered.clear();
}

void Proxy::dispatchEvent(const std::string& type, std::any args) {
    EventCenter::dispatchEvent(type, std::move(args));
}

} // namespace library
