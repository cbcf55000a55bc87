#pragma once

namespace editor {

// The tower-sites panel and its marker, by name for the editor's templates.
void registerTowerPosTypes();

} // namespace editor
