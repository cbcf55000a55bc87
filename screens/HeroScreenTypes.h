#pragma once

namespace screens {

// The heroes screen's components and the toggles it picks with.
void registerHeroScreen();

} // namespace screens
