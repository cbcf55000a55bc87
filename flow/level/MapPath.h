#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace flow {

// On each road of the battle map: a tap sends the hero the player selected to the tapped
// point (when it is not fighting), clears the selection and closes the menus.
class MapPath final : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& data) override;
};

} // namespace flow
