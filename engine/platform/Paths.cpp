/*
 * Works out default folders for saved data and assets from the environment, and keeps the pair in
 * use in one shared object. set() replaces both folders there, and the accessors return references
 * into it.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path defaultDataDir() {
    // A relative or empty value is passed over in favour of HOME; "/data" gives /data/tallowfen.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "tallowfen";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "tallowfen";
    }
    return std::filesystem::temp_directory_path() / "tallowfen";
}

std::filesystem::path defaultAssetsDir() {
    std::error_code ec;
    // Linux links this to the running program, so assets are found beside it whatever the working
    // directory, which serves only as the fallback.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return std::filesystem::current_path(ec) / "assets";
    }
    return exe.parent_path() / "assets";
}

} // namespace engine

namespace engine {

AppPaths::Folders& AppPaths::folders() {
    static Folders f;
    return f;
}

const std::filesystem::path& AppPaths::persistentDataPath() {
    return folders().data;
}

const std::filesystem::path& AppPaths::packagedAssetsPath() {
    return folders().assets;
}

void AppPaths::set(std::filesystem::path dataDir, std::filesystem::path assetsDir) {
    folders().data = std::move(dataDir);
    folders().assets = std::move(assetsDir);
}

} // namespace engine
