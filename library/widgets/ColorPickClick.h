#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace library {

// Sits on the colour picker's hue bar and on its area: a press or a drag stores the pointer in
// the object's own rect space (relative to its pivot) and raises Click, which the screen wires
// to the picker.
class ColorPickClick final : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IDragHandler {
public:
    engine::UIEvent<> Click;

    engine::Vector3 ClickPoint() const { return m_ClickPoint; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

private:
    void pick(engine::Vector2 screen);

    engine::Vector3 m_ClickPoint;
};

} // namespace library
