#pragma once

namespace battle {

// Registers the line, beam, jet and strike effect kinds and the chain scroller with the template
// registry, and the lightning's entry of the active-skill effect table. Part of
// registerBattleTypes.
void registerBeamEffects();

} // namespace battle
