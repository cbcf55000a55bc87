#pragma once

#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <any>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace editor {

class MapAttrUI;
class MapListUI;
class MapPartUI;
class RoadUI;
class TowerPosUI;
class WaveUI;

// The map editor's screen ("mapeditorui"): the six tabs, Save and Close, the panels, and the
// root "mapEditorLevel" of everything the editor places in the world. Only the map list and
// Close work until a map is opened.
class MapEditorUI final : public library::UIView {
public:
    // The template's links: the buttons, and the panel objects under the keys of the fields.
    static constexpr const char* kPanelKeys[] = {"waveUI",    "mapAttrUI",  "roadUI",
                                                 "mapListUI", "towerPosUI", "mapPartUI"};

    void closeFun();
    // Every panel stores its part of the opened map, then the collection is written once more.
    void saveFun();
    // Opens the current map in the panels.
    void changeMapData();
    void mapListFun();
    void mapFun();
    void roadFun();
    void monsterFun();
    void towerPosFun();
    void decFun();

    std::shared_ptr<engine::Button> closeBtn;
    std::shared_ptr<engine::Button> mapListBtn;
    std::shared_ptr<engine::Button> mapBtn;
    std::shared_ptr<engine::Button> roadBtn;
    std::shared_ptr<engine::Button> monsterBtn;
    std::shared_ptr<engine::Button> towerPosBtn;
    std::shared_ptr<engine::Button> decorationsBtn;
    std::shared_ptr<engine::Button> saveBtn;
    std::shared_ptr<WaveUI> waveUI;
    std::shared_ptr<MapAttrUI> mapAttrUI;
    std::shared_ptr<RoadUI> roadUI;
    std::shared_ptr<MapListUI> mapListUI;
    std::shared_ptr<TowerPosUI> towerPosUI;
    std::shared_ptr<MapPartUI> mapPartUI;
    std::shared_ptr<engine::GameObject> mapEditorLevel;
    // The ground plane under "mapEditorLevel"; null when its template is missing.
    std::shared_ptr<engine::GameObject> mapPlane;
    library::TemplateLinks links;

    // The panel object of `key` (one of kPanelKeys); null when the template lacks it.
    std::shared_ptr<engine::GameObject> panel(const std::string& key) const;

    // Relabels the buttons in the language now set.
    void langChangeFun(const std::string& eventName, std::any& data) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void relabel();
    // Each panel stores its part into the opened map and writes the file: roads (graph, then
    // roads), tower sites, decorations, in that order.
    void savePanels();
    void togglePanel(const std::string& key);
    void showPanel(const std::string& key, bool shown);
    void setLocked(bool locked);

    library::ScreenBindings bindings;
    std::map<std::string, std::shared_ptr<engine::GameObject>> panels;
};

} // namespace editor
