#include "editor/EditorTypes.h"

#include "editor/MapPartTypes.h"
#include "editor/ShellTypes.h"

namespace editor {

void EditorTypes::registerAll() {
    registerShellTypes();
    registerMapPartTypes();
}

} // namespace editor
