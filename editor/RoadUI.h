#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace ConfigProtobuf {
class Road;
} // namespace ConfigProtobuf

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace editor {

class RoadComponent;
class WayPointComponent;

// The roads panel of the map editor: the opened map's curve roads (ribbons with one handle per
// control point) and its way-point graph (one numbered handle per node), made under the editor's
// level object, edited through the panel's buttons and the handles, saved on the editor's Save.
class RoadUI final : public engine::Component {
public:
    // "mapEditorLevel", given by the editor: the parent of every road, graph and handle.
    std::shared_ptr<engine::GameObject> parent;
    std::shared_ptr<engine::Button> addRoadBtn;
    std::shared_ptr<engine::Button> removeRoadBtn;
    std::shared_ptr<engine::Button> addBtn;
    std::shared_ptr<engine::Button> insertBtn;
    std::shared_ptr<engine::Button> removeBtn;
    std::shared_ptr<engine::Button> addStartPosBtn;
    std::shared_ptr<engine::Button> addPosBtn;
    std::shared_ptr<engine::Button> removePosBtn;
    std::shared_ptr<engine::Button> insertPosBtn;
    std::shared_ptr<engine::Button> mergePosBtn;
    std::shared_ptr<RoadComponent> rc;
    std::shared_ptr<WayPointComponent> wpc;
    std::vector<std::shared_ptr<RoadComponent>> rcs;

    // Rebuilds roads, graph and handles from the current map, dropping unsaved edits.
    void loadRoad();
    // The graph, then the roads with their lanes, into the opened map and its file.
    void saveFun();
    // A new road, selected; with `road`, its control points and their handles.
    std::shared_ptr<RoadComponent> addRoad(const ConfigProtobuf::Road* road);
    // A new graph of the current map with a handle per node; empty for a map without one.
    void addWapPointPath();
    void saveWayPointGraph();
    void selectRoad(RoadComponent& road);
    void updateRoadColor(engine::Color c);

    void addRoadFun();
    void removeRoadFun();
    void addFun();
    void insertFun();
    void removeFun();
    void addStartPosFun();
    void addPosFun();
    void removePosFun();
    void insertPosFun();
    void mergePosFun();

    // The buttons' labels in the current language.
    void relabel();
    void langChangeFun(const std::string& eventName, std::any& data);

    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    struct Wiring {
        std::shared_ptr<engine::Button> button;
        const char* name;
        void (RoadUI::*fun)();
    };
    std::vector<Wiring> wiring() const;
    void destroyRoad(const std::shared_ptr<RoadComponent>& road);
    bool listening = false;
};

} // namespace editor
