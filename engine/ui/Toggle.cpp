/*
 * Keeps an on/off value in step with its mark, its listeners and an optional group. Clicks and
 * setters all end in set(), which writes the value first, lets the group refuse or spread it, then
 * refreshes the mark and raises the event. Destruction releases the group membership.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::setGroup(const std::shared_ptr<ToggleGroup>& group) {
    if (toggleGroup) {
        toggleGroup->unregisterToggle(*this);
    }
    toggleGroup = group;
    if (!toggleGroup) {
        return;
    }
    toggleGroup->registerToggle(std::static_pointer_cast<Toggle>(shared_from_this()));
    if (on) {
        toggleGroup->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button == 1 && IsInteractable()) {
        setIsOn(!on);
    }
}

void Toggle::onDestroy() {
    setGroup(nullptr);
}

void Toggle::set(bool value, bool sendCallback) {
    if (on == value) {
        return;
    }
    const bool previous = on;
    on = value;
    // The value is already written here, so AnyTogglesOn counts only the others. Turning off the
    // sole one on restores it, and no event follows because on equals previous again.
    if (toggleGroup && toggleGroup->alive()) {
        // Switching off the last one on is refused unless the group allows none.
        if (on || (!toggleGroup->AnyTogglesOn() && !toggleGroup->allowSwitchOff)) {
            on = true;
            toggleGroup->NotifyToggleOn(*this, sendCallback);
        }
    }
    refreshGraphic();
    if (on != previous && sendCallback) {
        onValueChanged.invoke(on);
    }
}

void Toggle::setGraphic(const std::shared_ptr<Graphic>& mark) {
    graphic = mark;
    refreshGraphic();
}

void Toggle::refreshGraphic() {
    if (const auto mark = graphic.lock()) {
        mark->setEnabled(on);
    }
}

} // namespace engine
