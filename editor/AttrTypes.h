#pragma once

namespace editor {

// The attribute panel's components, the step field and the label filler, by name for templates.
void registerAttrTypes();

} // namespace editor
