/*
 * Links two component names used in templates to their classes and to the readers that fill their
 * links and captions.
 */
#include "editor/MapPartTypes.h"

#include "editor/MapPartTransform.h"
#include "editor/MapPartUI.h"
#include "engine/assets/ComponentRegistry.h"

namespace editor {

void registerMapPartTypes() {
    engine::ComponentRegistry::add<MapPartUI>("MapPartUI",
                                              [](MapPartUI& view, const engine::PropertyReader& p) {
                                                  view.links.read(p, {"list", "cell", "addBtn", "mpT"});
                                                  view.captions.read(p);
                                              });
    engine::ComponentRegistry::add<MapPartTransform>(
        "MapPartTransform", [](MapPartTransform& view, const engine::PropertyReader& p) {
            // These strings must match the keys that MapPartTransform::awake() looks up. A new
            // button needs its key here as well as its wiring there.
            view.links.read(p, {"leftBtn", "rightBtn", "topBtn", "bottomBtn", "delBtn", "copyBtn",
                                "scaleXBtn", "scaleXBtn1", "scaleZBtn", "scaleZBtn1"});
            view.captions.read(p);
        });
}

} // namespace editor
