#pragma once

namespace editor {

// The map editor's components, registered by name for its templates. Called by the executable's
// first scene, since nothing in the game below the editor knows of it.
struct EditorTypes {
    static void registerAll();
};

} // namespace editor
