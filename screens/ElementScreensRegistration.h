#pragma once

namespace screens {

// The five-element screen, its panels and the battle's element indicator.
void registerElementScreens();

} // namespace screens
