#pragma once

#include <filesystem>

namespace engine {

// The persistent data folder: $XDG_DATA_HOME/tallowfen, else ~/.local/share/tallowfen.
std::filesystem::path defaultDataDir();
// The packaged assets folder: "assets" next to the running executable.
std::filesystem::path defaultAssetsDir();

} // namespace engine
