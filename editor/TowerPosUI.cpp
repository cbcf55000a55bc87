/*
 * Turns the opened map's tower sites into marker objects and back. Loading clears the old markers
 * and makes one per site; saving writes the markers' positions over the map's site list and then
 * has the map written. A site's y is the world's z, so site (3, 5) stands at (3, 0, 5) and is
 * stored as (3, 5) again. Tapping a marker selects it for removal.
 */
#include "editor/TowerPosUI.h"

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "editor/ButtonLabel.h"
#include "editor/MapEditorControl.h"
#include "editor/MapEditorTowerHolder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/GameControl.h"

#include <spdlog/spdlog.h>

namespace editor {

void TowerPosUI::awake() {
    addBtn = links.find<engine::Button>(*this, "addBtn");
    removeBtn = links.find<engine::Button>(*this, "removeBtn");
    bindings.bind(addBtn, *this, &TowerPosUI::addFun);
    bindings.bind(removeBtn, *this, &TowerPosUI::removeFun);
}

void TowerPosUI::start() {
    labelButton(addBtn, "mapEditorUI_AddSiteBtn");
    labelButton(removeBtn, "mapEditorUI_RemoveSiteBtn");
    gameObject().setActive(false);
}

void TowerPosUI::onDestroy() {
    bindings.clear();
}

std::shared_ptr<MapEditorTowerHolder> TowerPosUI::createTowerHolder(const ConfigProtobuf::Point& p) {
    auto th = flow::GameControl::CreatePrefab<MapEditorTowerHolder>(holderName, holderTemplate);
    if (!th) {
        return nullptr;
    }
    if (const auto root = parent.lock()) {
        th->transform().setParent(&root->transform(), false);
    }
    // Set after parenting, so the final position doesn't depend on where the parent stands.
    th->transform().setPosition({p.x(), 0, p.y()});
    // The panel owns the marker through its list, so the callback holds the panel weakly; a strong
    // pointer would keep both alive in a ring.
    th->call = [self = std::weak_ptr<TowerPosUI>(std::static_pointer_cast<TowerPosUI>(shared_from_this()))](
                   const std::shared_ptr<MapEditorTowerHolder>& tapped) {
        if (const auto panel = self.lock(); panel && panel->alive()) {
            panel->selectedTowerHolder(tapped);
        }
    };
    _towerHolders.push_back(th);
    return th;
}

void TowerPosUI::selectedTowerHolder(const std::shared_ptr<MapEditorTowerHolder>& th) {
    _selectTh = th;
}

void TowerPosUI::addFun() {
    createTowerHolder(ConfigProtobuf::Point());
}

void TowerPosUI::removeFun() {
    // The local pointer keeps the marker valid after it leaves the list, until its object is
    // destroyed.
    const auto th = _selectTh.lock();
    if (!th) {
        return;
    }
    std::erase(_towerHolders, th);
    engine::GameObject::destroy(th->gameObjectPtr());
    _selectTh.reset();
}

void TowerPosUI::clearHolders() {
    for (const auto& th : _towerHolders) {
        engine::GameObject::destroy(th->gameObjectPtr());
    }
    _towerHolders.clear();
    _selectTh.reset();
}

void TowerPosUI::loadTowerPos() {
    // Comes before the map check, so with no opened map the panel ends up empty instead of showing
    // the previous map's markers.
    clearHolders();
    const ConfigProtobuf::MapData* map = MapEditorControl::openedMapData();
    if (map == nullptr) {
        return;
    }
    for (const auto& p : map->towerpos()) {
        createTowerHolder(p);
    }
}

void TowerPosUI::storeInto(ConfigProtobuf::MapData& map) const {
    map.clear_towerpos();
    for (const auto& th : _towerHolders) {
        // A marker destroyed behind the panel's back is no site.
        if (!th->alive()) {
            continue;
        }
        const engine::Vector3 at = th->transform().position();
        ConfigProtobuf::Point* p = map.add_towerpos();
        p->set_x(at.x);
        p->set_y(at.z);
    }
}

bool TowerPosUI::saveFun() {
    ConfigProtobuf::MapData* map = MapEditorControl::openedMapData();
    if (map == nullptr) {
        spdlog::warn("map editor: no map opened; the tower sites are not stored");
        return false;
    }
    // The map in memory changes before the write, so it keeps the new sites even when the write
    // fails.
    storeInto(*map);
    return MapEditorControl::saveMapData();
}

} // namespace editor
