/*
 * Gathers the registration functions of the editor's component groups behind one call; a new group
 * needs its own line here to be registered with the rest.
 */
#include "editor/EditorTypes.h"

#include "editor/AttrTypes.h"
#include "editor/MapPartTypes.h"
#include "editor/RoadTypes.h"
#include "editor/ShellTypes.h"
#include "editor/TowerPosTypes.h"
#include "editor/WaveTypes.h"
#include "editor/WayPointTypes.h"

namespace editor {

void EditorTypes::registerAll() {
    registerWayPointTypes();
    registerShellTypes();
    registerRoadTypes();
    registerTowerPosTypes();
    registerAttrTypes();
    registerMapPartTypes();
    registerWaveTypes();
}

} // namespace editor
