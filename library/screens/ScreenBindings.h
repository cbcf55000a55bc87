#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "library/events/EventCenter.h"

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace library {

// The button clicks and events a component listens to, removed together when it goes. A call
// reaches the component only while it is alive: a screen closed this frame (destroyed, not yet
// torn down) hears nothing more, so its replacement is the only one that answers.
class ScreenBindings final {
public:
    // Nothing for a null button (the template lacks it; the link lookup has logged that).
    template <class C>
    void bind(const std::shared_ptr<engine::Button>& button, C& target, void (C::*handler)()) {
        if (!button) {
            return;
        }
        const int id = button->onClick.addListener([self = weakOf(target), handler] {
            if (const auto t = self.lock(); t && t->alive()) {
                ((*t).*handler)();
            }
        });
        buttons.emplace_back(button, id);
    }

    template <class C>
    void listen(const std::string& eventName, C& target, void (C::*handler)(const std::string&, std::any&)) {
        auto entry = EventHandler::keyed(
            &target, eventName, [self = weakOf(target), handler](const std::string& name, std::any& data) {
                if (const auto t = self.lock(); t && t->alive()) {
                    ((*t).*handler)(name, data);
                }
            });
        EventCenter::addListener(eventName, entry);
        events.emplace_back(eventName, std::move(entry));
    }

    void clear() {
        for (const auto& [button, id] : buttons) {
            button->onClick.removeListener(id);
        }
        buttons.clear();
        for (const auto& [name, handler] : events) {
            EventCenter::removeListener(name, handler);
        }
        events.clear();
    }

private:
    template <class C>
    static std::weak_ptr<C> weakOf(C& target) {
        return std::static_pointer_cast<C>(target.shared_from_this());
    }

    std::vector<std::pair<std::shared_ptr<engine::Button>, int>> buttons;
    std::vector<std::pair<std::string, EventHandler>> events;
};

} // namespace library
