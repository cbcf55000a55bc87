#pragma once

namespace battle {

// Registers the barracks tower kinds, the soldier kinds, the soldiers' life timer and the rally
// flag with the template registry. Called once from the battle registration.
void registerBarracksTypes();

} // namespace battle
