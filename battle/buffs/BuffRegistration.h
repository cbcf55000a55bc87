#pragma once

namespace battle {

// Fills the buff table (GameConst::Buffs) with the battle's buff kinds, registers the visuals'
// SimpleSyncPoint and gives the pagoda its slow. Called once from the battle registration.
void registerBuffs();

} // namespace battle
