/*
 * Raises onClick for button 1, only while the control is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == 1 && IsInteractable()) {
        onClick.invoke();
    }
}

} // namespace engine
