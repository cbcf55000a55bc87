#pragma once

namespace editor {

// Registers the decorations panel's components for the editor's screen template.
void registerMapPartTypes();

} // namespace editor
