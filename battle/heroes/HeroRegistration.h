#pragma once

namespace battle {

// Registers the six hero kinds, their planning agent and their actions with the template
// registry. Called once from the battle registration.
void registerHeroTypes();

} // namespace battle
