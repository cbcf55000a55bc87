/*
 * Keeps three flags (interactable, pressed, hovered) and derives the target graphic's tint from
 * them. Each handler updates its flag and calls refreshTint, which works the state out anew, so
 * the order of events doesn't matter to the tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

bool leftButton(const PointerEventData& data) {
    return data.button == 1;
}

} // namespace

void Selectable::awake() {
    if (targetGraphic.expired()) {
        targetGraphic = getComponent<Graphic>();
    }
}

void Selectable::setInteractable(bool value) {
    interactableFlag = value;
    refreshTint();
}

bool Selectable::IsInteractable() const {
    return interactableFlag && UISystem::groupsAllowInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (leftButton(data)) {
        pressed = true;
        refreshTint();
    }
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (leftButton(data)) {
        pressed = false;
        refreshTint();
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered = true;
    refreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered = false;
    refreshTint();
}

// Both flags are dropped so that a control enabled again later doesn't come back looking pressed
// or hovered.
void Selectable::onDisable() {
    pressed = false;
    hovered = false;
    refreshTint();
}

void Selectable::refreshTint() {
    const auto graphic = targetGraphic.lock();
    if (!graphic) {
        return;
    }
    // The first match wins: disabled hides a press, and a press hides hovering.
    graphic->stateTint = !IsInteractable() ? tints.disabled
                         : pressed         ? tints.pressed
                         : hovered         ? tints.highlighted
                                           : tints.normal;
}

} // namespace engine
