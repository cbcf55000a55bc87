#include "editor/EditorTypes.h"

#include "editor/WaveTypes.h"

namespace editor {

void EditorTypes::registerAll() {
    registerWaveTypes();
}

} // namespace editor
