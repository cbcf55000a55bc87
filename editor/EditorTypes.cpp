#include "editor/EditorTypes.h"

#include "editor/MapPartTypes.h"

namespace editor {

void EditorTypes::registerAll() {
    registerMapPartTypes();
}

} // namespace editor
