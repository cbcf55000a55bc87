#pragma once

namespace battle {

// Registers the maker of every skill kind with SkillRegistry, by skill id. Called once from
// registerBattleTypes().
void registerSkillKinds();

} // namespace battle
