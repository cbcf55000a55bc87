#pragma once

#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <vector>

namespace ConfigProtobuf {
class MapData;
class Point;
} // namespace ConfigProtobuf

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace editor {

class MapEditorTowerHolder;

// The tower-sites panel: one draggable marker per site of the opened map, Add and Remove, and
// the sites stored back from where the markers stand.
class TowerPosUI final : public engine::Component {
public:
    static constexpr const char* holderTemplate = "assets/gamelogic/res/prefab/map/mapEditorTH.prefab";
    static constexpr const char* holderName = "towerHolder";

    // The object every marker is placed under (the editor's level root).
    std::weak_ptr<engine::GameObject> parent;
    std::shared_ptr<engine::Button> addBtn;
    std::shared_ptr<engine::Button> removeBtn;
    // In the order the sites are stored.
    std::vector<std::shared_ptr<MapEditorTowerHolder>> _towerHolders;
    std::weak_ptr<MapEditorTowerHolder> _selectTh;
    library::TemplateLinks links;

    // A marker at (p.x, 0, p.y), appended last; null (logged) when the template cannot be made.
    std::shared_ptr<MapEditorTowerHolder> createTowerHolder(const ConfigProtobuf::Point& p);
    void selectedTowerHolder(const std::shared_ptr<MapEditorTowerHolder>& th);
    // A new marker at the origin; the selection stays.
    void addFun();
    // The selected marker goes; without one, nothing happens.
    void removeFun();
    // Markers anew from the opened map's sites; unsaved moves are dropped.
    void loadTowerPos();
    // The opened map's sites become the markers' places (world x and z), then the file is
    // written. False when there is no opened map or the file could not be written.
    bool saveFun();

    // The sites of `map`, replaced by the markers' places.
    void storeInto(ConfigProtobuf::MapData& map) const;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void clearHolders();

    library::ScreenBindings bindings;
};

} // namespace editor
