#pragma once

#include <string>

namespace library {

// Where the content update fetches from, fixed at start-up from the default configuration.
struct AssetBundleConst final {
    // A URL or a folder; empty when the configuration names none, and every fetch then fails.
    static inline std::string cdnPath;
    // Set from "editorLoadCND"; nothing reads it.
    static inline bool editorLoadAssetBundle = false;
};

} // namespace library
