/*
 * Turns a tap on a bound cell into a selection in the list that owns it, and fetches the cell's
 * RectTransform on first use, keeping it until the cell is destroyed.
 */
#include "library/widgets/UIListItem.h"

#include "engine/ui/RectTransform.h"
#include "library/widgets/UIList.h"

namespace library {

void UIListItem::OnPointerClick(engine::PointerEventData&) {
    if (index == -1) {
        return;
    }
    if (const auto owner = list.lock()) {
        owner->setSelectIndex(index);
    }
}

engine::RectTransform& UIListItem::rectTransform() {
    if (!m_Rect) {
        engine::requireRectTransform(gameObject());
        m_Rect = gameObject().getComponent<engine::RectTransform>();
    }
    return *m_Rect;
}

void UIListItem::onDestroy() {
    m_Rect.reset();
}

} // namespace library
