#include "editor/EditorTypes.h"

#include "editor/WayPointTypes.h"
#include "editor/ShellTypes.h"

namespace editor {

void EditorTypes::registerAll() {
    registerWayPointTypes();
    registerShellTypes();
}

} // namespace editor
