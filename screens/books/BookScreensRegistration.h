#pragma once

namespace screens::book {

// The tower book's and the monster book's components.
void registerBookScreens();

} // namespace screens::book
