#include "editor/EditorTypes.h"

namespace editor {

void EditorTypes::registerAll() {}

} // namespace editor
