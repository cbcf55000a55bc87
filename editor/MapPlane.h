#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace editor {

class MapPartUI;

// The editor's ground plane under "mapEditorLevel": it shows the opened map's background and,
// tapped, hides the decorations' floating panel.
class MapPlane final : public engine::Component, public engine::IPointerClickHandler {
public:
    static inline const std::string backgroundFolder = "assets/gamelogic/res/prefab/map/towermap/";

    // The decorations panel, given by the editor: a tap on the ground hides its floating panel.
    std::weak_ptr<MapPartUI> mapPartui;
    // The background shown now; 0 before the first.
    int mapImageId = 0;
    std::weak_ptr<engine::GameObject> mapImage;

    // Shows background `id` instead of the current one; a background without a template leaves
    // the current one shown (logged).
    void updateColor(int id);

    // The ground takes the map's ground colour, as the battle tints it.
    void tint(engine::Color c);

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void start() override;
};

} // namespace editor
