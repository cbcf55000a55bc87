#pragma once

namespace screens {

// The battle screen's item row and its buttons, by their template names.
void registerItemWidgets();

} // namespace screens
