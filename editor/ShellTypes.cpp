/*
 * Registers the map editor's shell and its map list as component types under their string names.
 * Each comes with a function that takes a fresh object and a property reader and fills that
 * object's links from the listed keys.
 */
#include "editor/ShellTypes.h"

#include "editor/MapEditorUI.h"
#include "editor/MapListUI.h"
#include "engine/assets/ComponentRegistry.h"

namespace editor {

void registerShellTypes() {
    engine::ComponentRegistry::add<MapEditorUI>(
        "MapEditorUI", [](MapEditorUI& shell, const engine::PropertyReader& p) {
            shell.links.read(p, {"closeBtn", "mapListBtn", "mapBtn", "roadBtn", "monsterBtn", "towerPosBtn",
                                 "decorationsBtn", "saveBtn"});
            // A second read into the same links, for the panels rather than the buttons.
            shell.links.read(p, {"waveUI", "mapAttrUI", "roadUI", "mapListUI", "towerPosUI", "mapPartUI"});
        });
    engine::ComponentRegistry::add<MapListUI>(
        "MapListUI", [](MapListUI& view, const engine::PropertyReader& p) {
            view.links.read(p, {"list", "cell", "idText", "goldText", "lifeText", "waveText", "copyBtn",
                                "openBtn", "newBtn", "removeBtn"});
        });
}

} // namespace editor
