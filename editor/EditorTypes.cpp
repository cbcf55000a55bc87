#include "editor/EditorTypes.h"

#include "editor/ShellTypes.h"
#include "editor/TowerPosTypes.h"

namespace editor {

void EditorTypes::registerAll() {
    registerShellTypes();
    registerTowerPosTypes();
}

} // namespace editor
