#pragma once

namespace battle {

// Gives the progress state its makers of active skills: the guard summons for its id, the plain
// active skill for every other. Called once from registerBattleTypes().
void registerActiveSkills();

} // namespace battle
