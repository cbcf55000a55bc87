#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <functional>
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

    // The decorations panel, given by the editor.
    std::shared_ptr<MapPartUI> mapPartui;
    // What a tap runs: the decorations panel hides its floating panel.
    std::function<void()> onTap;
    // The background shown now; 0 before the first.
    int mapImageId = 0;
    std::weak_ptr<engine::GameObject> mapImage;

    // Shows background `id` instead of the current one; a background without a template leaves
    // the current one shown (logged).
    void updateColor(int id);

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void start() override;
};

} // namespace editor
