#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace library {

// The part of the persistent data folder where fetched bundles live: the folder "bundles" and the
// platform manifest's folder. The save file and its backup, the logs, the content lists, the
// editor's maps and every other file the game keeps lie outside it, so no content list can
// name them, however its paths are spelt or whatever links lie on the way.
class BundleArea final {
public:
    static const std::array<std::string, 2>& folders();

    // The file a content list path names inside the area, or nothing, with `why`, when the path
    // would resolve anywhere else or a folder stands in its place.
    static std::optional<std::filesystem::path> resolve(std::string_view listPath, std::string& why);
};

} // namespace library
