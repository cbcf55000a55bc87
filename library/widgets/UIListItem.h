#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "library/widgets/ListEntry.h"

#include <memory>

namespace engine {
class RectTransform;
}

namespace library {

class UIList;

// Base of the cells of a recycling list (UIList). A cell class overrides SetData to draw its
// row and selected to draw the highlight; the list binds, recycles and rebinds cells itself.
class UIListItem : public engine::Component, public engine::IPointerClickHandler {
public:
    // The row position shown; -1 while the cell is free.
    int index = -1;
    // The row the cell was last bound to by a layout.
    ListEntry data;
    // Set when the list takes the cell.
    std::weak_ptr<UIList> list;

    virtual void selected(bool /*isSelected*/) {}
    virtual void SetData(const ListEntry& /*entry*/) {}
    // A tap selects the cell's row; a free cell selects nothing.
    void OnPointerClick(engine::PointerEventData& eventData) override;

    engine::RectTransform& rectTransform();

protected:
    void onDestroy() override;

private:
    std::shared_ptr<engine::RectTransform> m_Rect;
};

} // namespace library
