#pragma once

namespace battle {

// Registers the effect kinds that stand on the field or ride on a unit (marks, auras, the heal,
// the icicle, the tornado, the coins' twin, the four item effects) and the colour setter.
void registerAreaEffects();

} // namespace battle
