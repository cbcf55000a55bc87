/*
 * Registers the tower marker by name alone, and the tower-sites panel with a reader for the two
 * button keys that TowerPosUI::awake later looks up in its links.
 */
#include "editor/TowerPosTypes.h"

#include "editor/MapEditorTowerHolder.h"
#include "editor/TowerPosUI.h"
#include "engine/assets/ComponentRegistry.h"

namespace editor {

void registerTowerPosTypes() {
    engine::ComponentRegistry::add<MapEditorTowerHolder>("MapEditorTowerHolder");
    engine::ComponentRegistry::add<TowerPosUI>("TowerPosUI",
                                               [](TowerPosUI& panel, const engine::PropertyReader& p) {
                                                   panel.links.read(p, {"addBtn", "removeBtn"});
                                               });
}

} // namespace editor
