#include "editor/EditorTypes.h"

#include "editor/RoadTypes.h"
#include "editor/ShellTypes.h"
#include "editor/WayPointTypes.h"
#include "editor/TowerPosTypes.h"

namespace editor {

void EditorTypes::registerAll() {
    registerWayPointTypes();
    registerShellTypes();
    registerRoadTypes();
    registerTowerPosTypes();
}

} // namespace editor
