#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <memory>

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control; a click flips it. onValueChanged fires only when the value really changes,
// whether the player or the code changed it.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;
    // Shown while on (the check mark).
    std::weak_ptr<Graphic> graphic;
    // Sets the mark and shows or hides it at once for the current value.
    void setGraphic(const std::shared_ptr<Graphic>& mark);

    bool isOn() const { return on; }
    void setIsOn(bool value) { set(value, true); }
    void SetIsOnWithoutNotify(bool value) { set(value, false); }
    std::shared_ptr<ToggleGroup> group() const { return toggleGroup; }
    // Joins `group` (null leaves any); a toggle that is on switches the group's others off.
    void setGroup(const std::shared_ptr<ToggleGroup>& group);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void onDestroy() override;

private:
    friend class ToggleGroup;
    void set(bool value, bool sendCallback);
    void refreshGraphic();

    bool on = false;
    std::shared_ptr<ToggleGroup> toggleGroup;
};

} // namespace engine
