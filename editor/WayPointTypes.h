#pragma once

namespace editor {

// Registers the way-point graph's component for templates.
void registerWayPointTypes();

} // namespace editor
