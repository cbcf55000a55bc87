#pragma once

#include <filesystem>

namespace engine {

// The persistent data folder: $XDG_DATA_HOME/tallowfen, else ~/.local/share/tallowfen.
std::filesystem::path defaultDataDir();
// The packaged assets folder: "assets" next to the running executable.
std::filesystem::path defaultAssetsDir();

// The two folders of this run, set once at start-up from the command line (tests set their own
// temporary ones). Until set they hold the defaults above.
class AppPaths final {
public:
    static const std::filesystem::path& persistentDataPath();
    static const std::filesystem::path& packagedAssetsPath();
    static void set(std::filesystem::path dataDir, std::filesystem::path assetsDir);

private:
    struct Folders {
        std::filesystem::path data = defaultDataDir();
        std::filesystem::path assets = defaultAssetsDir();
    };
    static Folders& folders();
};

} // namespace engine
