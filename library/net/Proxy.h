#pragma once

#include "library/events/EventHandler.h"

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace library {

// Base of objects that receive a fixed set of events, registered with NetManager by key so
// screens can look them up. Their handlers are removed when cleared or destroyed, and a proxy
// destroyed during a dispatch is no longer called by it.
class Proxy : public std::enable_shared_from_this<Proxy> {
public:
    // Makes a T and runs init, which a constructor cannot do: getEventTypes is virtual.
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto proxy = std::make_shared<T>(std::forward<Args>(args)...);
        proxy->init();
        return proxy;
    }

    virtual ~Proxy();
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    // The events this proxy receives.
    virtual std::vector<std::string> getEventTypes() const { return {}; }
    virtual void receive(const std::string& eventName, std::any& data) = 0;

    // Registers receive for each of getEventTypes(), replacing an earlier registration.
    void init();
    void clear();
    void dispatchEvent(const std::string& type, std::any args = {});

protected:
    Proxy() = default;

private:
    std::vector<std::pair<std::string, EventHandler>> registered;
};

} // namespace library
