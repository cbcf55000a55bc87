#include "editor/EditorTypes.h"

#include "editor/AttrTypes.h"
#include "editor/RoadTypes.h"
#include "editor/ShellTypes.h"
#include "editor/WayPointTypes.h"
#include "editor/WaveTypes.h"

namespace editor {

void EditorTypes::registerAll() {
    registerWayPointTypes();
    registerShellTypes();
    registerRoadTypes();
    registerAttrTypes();
    registerWaveTypes();
}

} // namespace editor
