#pragma once

namespace screens {

// The battle screen's left side: the hero portrait, the side buttons and the element indicator,
// by the names their templates give.
void registerHeroWidgets();

} // namespace screens
