#include "editor/EditorTypes.h"

#include "editor/ShellTypes.h"

namespace editor {

void EditorTypes::registerAll() {
    registerShellTypes();
}

} // namespace editor
