#include "editor/EditorTypes.h"

#include "editor/AttrTypes.h"
#include "editor/ShellTypes.h"

namespace editor {

void EditorTypes::registerAll() {
    registerShellTypes();
    registerAttrTypes();
}

} // namespace editor
