#include "editor/EditorTypes.h"

#include "editor/WayPointTypes.h"

namespace editor {

void EditorTypes::registerAll() {
    registerWayPointTypes();
}

} // namespace editor
