#pragma once

namespace screens {

// The skill book's and the skill choice's components.
void registerSkillScreens();

} // namespace screens
