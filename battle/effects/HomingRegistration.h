#pragma once

namespace battle {

// Registers the homing shots that chase a moving target (the water bubble, the robot bolt, the
// skill thorn and the dragon's fireball) with the component registry.
void registerHomingEffects();

} // namespace battle
