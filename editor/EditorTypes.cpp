#include "editor/EditorTypes.h"

#include "editor/AttrTypes.h"

namespace editor {

void EditorTypes::registerAll() {
    registerAttrTypes();
}

} // namespace editor
