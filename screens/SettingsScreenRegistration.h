#pragma once

namespace screens {

// Registers the settings screen's component by name for the templates.
void registerSettingsScreen();

} // namespace screens
