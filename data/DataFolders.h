#pragma once

#include <filesystem>

namespace data {

// Where the data layer finds its files: the player's persistent data folder (the save file and
// the editor's maps under "tmp") and the packaged assets folder (the default configuration).
struct DataFolders {
    std::filesystem::path persistentDataPath;
    std::filesystem::path packagedAssetsPath;
};

} // namespace data
