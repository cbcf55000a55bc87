#pragma once

namespace battle {

// Registers the tower kinds, their muzzle points and the Gatling's skill by name and id.
// Called once from registerBattleTypes().
void registerTowerKinds();

} // namespace battle
