#pragma once

namespace editor {

// The roads panel's components, by name for the editor's templates.
void registerRoadTypes();

} // namespace editor
