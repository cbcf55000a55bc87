/*
 * Presses and drags share one path, which converts the screen position to a local point and then
 * notifies listeners.
 */
#include "library/widgets/ColorPickClick.h"

#include "engine/ui/RectTransform.h"

namespace library {

void ColorPickClick::OnPointerDown(engine::PointerEventData& eventData) {
    pick(eventData.position);
}

void ColorPickClick::OnDrag(engine::PointerEventData& eventData) {
    pick(eventData.position);
}

void ColorPickClick::pick(engine::Vector2 screen) {
    engine::Vector2 local;
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(engine::requireRectTransform(gameObject()),
                                                                   screen, local)) {
        return;
    }
    // Stored before the event, because listeners read it through ClickPoint; a failed conversion
    // keeps the old point.
    m_ClickPoint = engine::Vector3(local.x, local.y, 0);
    Click.invoke();
}

} // namespace library
