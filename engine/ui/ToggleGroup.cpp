/*
 * Holds weak references to its toggles and turns the others off when one comes on. Queries and
 * switches go through live(), which locks the references into a fresh list, so listeners that
 * register or remove toggles during a switch do not disturb the loop.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<std::shared_ptr<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<std::shared_ptr<Toggle>> on;
    for (auto& t : live()) {
        if (t->isOn()) {
            on.push_back(t);
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool keep = allowSwitchOff;
    // Toggle::set refuses to turn off the last one on while this is false, so it is lifted for the
    // loop.
    allowSwitchOff = true;
    for (const auto& t : live()) {
        t->set(false, sendCallback);
    }
    allowSwitchOff = keep;
}

void ToggleGroup::registerToggle(const std::shared_ptr<Toggle>& toggle) {
    // Registering twice still leaves one entry; expired references are dropped along the way.
    unregisterToggle(*toggle);
    toggles.push_back(toggle);
}

void ToggleGroup::unregisterToggle(const Toggle& toggle) {
    std::erase_if(toggles, [&](const std::weak_ptr<Toggle>& w) {
        const auto t = w.lock();
        return !t || t.get() == &toggle;
    });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool sendCallback) {
    for (const auto& t : live()) {
        if (t.get() != &toggle) {
            t->set(false, sendCallback);
        }
    }
}

std::vector<std::shared_ptr<Toggle>> ToggleGroup::live() const {
    std::vector<std::shared_ptr<Toggle>> out;
    for (const auto& w : toggles) {
        if (auto t = w.lock(); t && t->alive()) {
            out.push_back(std::move(t));
        }
    }
    return out;
}

} // namespace engine
