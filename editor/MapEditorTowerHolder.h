#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace editor {

// A tower site on the editor's ground: a tap hands it to `call` (the panel selects it), a drag
// carries it over the ground under the pointer. A drag does not select.
class MapEditorTowerHolder final : public engine::Component,
                                   public engine::IPointerClickHandler,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler {
public:
    std::function<void(const std::shared_ptr<MapEditorTowerHolder>&)> call;

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    // Puts the site at the ground point under the window point `screen`, on y = 0; false (and
    // the site stays) when no camera shows the ground there.
    bool moveTo(engine::Vector2 screen);
};

} // namespace editor
