#pragma once

namespace editor {

// The waves panel's components, by the names its template gives.
void registerWaveTypes();

} // namespace editor
