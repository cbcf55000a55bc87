#pragma once

namespace screens {

// The skill bar and its buttons.
void registerActiveSkillScreens();

} // namespace screens
