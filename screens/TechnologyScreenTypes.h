#pragma once

namespace screens {

// The technology screen's components and the camp display.
void registerTechnologyScreen();

} // namespace screens
