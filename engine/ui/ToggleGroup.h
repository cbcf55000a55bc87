#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (tabs, the hero choice). Without allowSwitchOff the one
// that is on cannot be switched off except by switching another on.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<std::shared_ptr<Toggle>> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    friend class Toggle;
    void registerToggle(const std::shared_ptr<Toggle>& toggle);
    void unregisterToggle(const Toggle& toggle);
    // Switches every other toggle off after `toggle` came on.
    void NotifyToggleOn(const Toggle& toggle, bool sendCallback);
    std::vector<std::shared_ptr<Toggle>> live() const;

    std::vector<std::weak_ptr<Toggle>> toggles;
};

} // namespace engine
