#pragma once

namespace editor {

// The editor screen's shell and its map list.
void registerShellTypes();

} // namespace editor
