/*
 * Forms the shell around the map editor's panels: it links them, hands them what they share, and
 * decides which are shown. awake finds the parts and creates the level root; start then adds the
 * ground plane, the list's callback and the first id scan. When the list reports a choice,
 * changeMapData makes the current map the opened one and loads the panels from it. Saving runs
 * through the road, tower and decoration panels and ends with a write of the collection; the
 * attributes panel stores through its own OK.
 */
#include "editor/MapEditorUI.h"

#include "editor/ButtonLabel.h"
#include "editor/MapAttrUI.h"
#include "editor/MapEditorControl.h"
#include "editor/MapListUI.h"
#include "editor/MapPartUI.h"
#include "editor/MapPlane.h"
#include "editor/RoadUI.h"
#include "editor/TowerPosUI.h"
#include "editor/WaveUI.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/GameControl.h"

#include <spdlog/spdlog.h>

#include <string>
#include <utility>

namespace editor {

void MapEditorUI::awake() {
    closeBtn = links.find<engine::Button>(*this, "closeBtn");
    mapListBtn = links.find<engine::Button>(*this, "mapListBtn");
    mapBtn = links.find<engine::Button>(*this, "mapBtn");
    roadBtn = links.find<engine::Button>(*this, "roadBtn");
    monsterBtn = links.find<engine::Button>(*this, "monsterBtn");
    towerPosBtn = links.find<engine::Button>(*this, "towerPosBtn");
    decorationsBtn = links.find<engine::Button>(*this, "decorationsBtn");
    saveBtn = links.find<engine::Button>(*this, "saveBtn");
    for (const char* key : kPanelKeys) {
        panels[key] = links.findObject(*this, key);
    }
    mapListUI = links.find<MapListUI>(*this, "mapListUI");

    bindings.bind(closeBtn, *this, &MapEditorUI::closeFun);
    bindings.bind(saveBtn, *this, &MapEditorUI::saveFun);
    bindings.bind(mapListBtn, *this, &MapEditorUI::mapListFun);
    bindings.bind(mapBtn, *this, &MapEditorUI::mapFun);
    bindings.bind(roadBtn, *this, &MapEditorUI::roadFun);
    bindings.bind(monsterBtn, *this, &MapEditorUI::monsterFun);
    bindings.bind(towerPosBtn, *this, &MapEditorUI::towerPosFun);
    bindings.bind(decorationsBtn, *this, &MapEditorUI::decFun);

    // Created before the panels below are linked, because three of them receive it as their
    // parent.
    mapEditorLevel = engine::GameObject::create("mapEditorLevel");
    if ((roadUI = links.find<RoadUI>(*this, "roadUI"))) {
        roadUI->parent = mapEditorLevel;
    }
    towerPosUI = links.find<TowerPosUI>(*this, "towerPosUI");
    if (towerPosUI) {
        towerPosUI->parent = mapEditorLevel;
    }
    mapAttrUI = links.find<MapAttrUI>(*this, "mapAttrUI");
    if ((mapPartUI = links.find<MapPartUI>(*this, "mapPartUI"))) {
        mapPartUI->parent = mapEditorLevel;
    }
    if ((waveUI = links.find<WaveUI>(*this, "waveUI"))) {
        // Asks at each call instead of fixing an id now, since the opened map changes while the
        // panel lives.
        waveUI->currentMapId = [] {
            return MapEditorControl::openedMapId();
        };
    }
}

void MapEditorUI::start() {
    relabel();
    // Stays locked until changeMapData opens a first map; the list and close buttons remain
    // usable, so there is a way to choose one or leave.
    setLocked(true);
    if (mapListUI) {
        // Held weakly, so the list's callback neither keeps the shell alive nor calls into a
        // destroyed one.
        const std::weak_ptr<MapEditorUI> self = std::static_pointer_cast<MapEditorUI>(shared_from_this());
        mapListUI->call = [self] {
            if (const auto shell = self.lock(); shell && shell->alive()) {
                shell->changeMapData();
            }
        };
    }
    mapPlane = flow::GameControl::createObject("mapPlane", "assets/gamelogic/res/prefab/map/mapplane.prefab");
    if (mapPlane) {
        mapPlane->transform().setParent(&mapEditorLevel->transform(), false);
        if (const auto plane = mapPlane->getComponent<MapPlane>()) {
            plane->mapPartui = mapPartUI;
        }
    }
    // Has to come before a map is made, because a new map takes the highest id plus one.
    MapEditorControl::updateMapIDs();
    if (mapAttrUI) {
        // Handed over here because the plane does not exist during awake. If the prefab could not
        // be created this is null, and the attributes panel then skips tinting and changing the
        // ground.
        mapAttrUI->mp = mapPlane ? mapPlane->getComponent<MapPlane>() : nullptr;
        mapAttrUI->roadUI = roadUI;
    }
    spdlog::info("mapeditorui: the map editor is open");
}

// Builds each label's key from a fixed prefix and the button's name, for example
// mapEditorUI_RoadBtn. It runs at start and again on each language change.
void MapEditorUI::relabel() {
    for (const auto& [button, name] :
         {std::pair{mapListBtn, "MapListBtn"}, std::pair{mapBtn, "MapBtn"}, std::pair{roadBtn, "RoadBtn"},
          std::pair{monsterBtn, "MonsterBtn"}, std::pair{towerPosBtn, "TowerPosBtn"},
          std::pair{decorationsBtn, "DecorationsBtn"}, std::pair{saveBtn, "SaveBtn"}}) {
        labelButton(button, std::string("mapEditorUI_") + name);
    }
}

void MapEditorUI::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    relabel();
}

void MapEditorUI::onDestroy() {
    bindings.clear();
    if (mapListUI) {
        mapListUI->call = nullptr;
    }
    if (mapEditorLevel) {
        // The level root was created in awake and not linked from the template, so it is removed
        // by hand.
        engine::GameObject::destroy(mapEditorLevel);
    }
}

std::shared_ptr<engine::GameObject> MapEditorUI::panel(const std::string& key) const {
    const auto it = panels.find(key);
    return it == panels.end() ? nullptr : it->second;
}

// Covers the buttons that work on an opened map.
void MapEditorUI::setLocked(bool locked) {
    for (const auto& button : {mapBtn, roadBtn, monsterBtn, towerPosBtn, decorationsBtn, saveBtn}) {
        if (button) {
            button->setInteractable(!locked);
        }
    }
}

void MapEditorUI::showPanel(const std::string& key, bool shown) {
    if (const auto object = panel(key)) {
        object->setActive(shown);
    }
}

void MapEditorUI::togglePanel(const std::string& key) {
    if (const auto object = panel(key)) {
        object->setActive(!object->activeSelf());
    }
}

void MapEditorUI::closeFun() {
    flow::GameControl::mapEditorBackToMainScene();
}

void MapEditorUI::saveFun() {
    if (!MapEditorControl::openedMapData()) {
        spdlog::warn("map editor: no map is open; nothing saved");
        return;
    }
    // The panels' saves report nothing back here, so a change in the failure counter shows whether
    // any write failed, whether one of theirs or the one below.
    const int failedBefore = MapEditorControl::failedWrites();
    savePanels();
    // Writes the collection even when none of the three panels is present to do it.
    MapEditorControl::saveMapData();
    if (MapEditorControl::failedWrites() != failedBefore) {
        spdlog::error("map editor: the maps could not be written; the file on disk is unchanged");
    }
}

void MapEditorUI::savePanels() {
    if (roadUI) {
        roadUI->saveFun();
    }
    if (towerPosUI) {
        towerPosUI->saveFun();
    }
    if (mapPartUI) {
        mapPartUI->saveFun();
    }
}

void MapEditorUI::changeMapData() {
    if (!MapEditorControl::currentMapData()) {
        return;
    }
    // Must come before the loads: MapAttrUI::loadAttr, for one, reads the opened map and would
    // otherwise fill itself from the previous one.
    MapEditorControl::openCurrentMap();
    // A disabled map button doubles as the sign that no map has been opened yet. The four panels
    // are shown only that first time; later openings leave each as the user had it.
    if (mapBtn && !mapBtn->interactable()) {
        for (const char* key : {"roadUI", "towerPosUI", "mapPartUI", "mapAttrUI"}) {
            showPanel(key, true);
        }
        setLocked(false);
    }
    if (roadUI) {
        roadUI->loadRoad();
    }
    if (towerPosUI) {
        towerPosUI->loadTowerPos();
    }
    if (mapAttrUI) {
        // Called directly because a panel that is already visible gets no onEnable to load the
        // newly opened map.
        mapAttrUI->loadAttr();
    }
    if (mapPartUI) {
        mapPartUI->loadPart();
    }
}

void MapEditorUI::mapListFun() {
    togglePanel("mapListUI");
}

void MapEditorUI::mapFun() {
    togglePanel("mapAttrUI");
}

// The road and tower site panels exclude each other, so the other one is hidden first. Pressing
// the button while the road panel is shown leaves both hidden.
void MapEditorUI::roadFun() {
    showPanel("towerPosUI", false);
    togglePanel("roadUI");
}

void MapEditorUI::monsterFun() {
    togglePanel("waveUI");
}

// The mirror of roadFun, with the two panels swapped.
void MapEditorUI::towerPosFun() {
    showPanel("roadUI", false);
    togglePanel("towerPosUI");
}

void MapEditorUI::decFun() {
    togglePanel("mapPartUI");
}

} // namespace editor
