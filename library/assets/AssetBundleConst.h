#pragma once

#include <string>

namespace library {

// Where the content update reads from and writes to.
class AssetBundleConst final {
public:
    // The content source: a base URL, or a folder path for the packaged assets; no trailing '/'.
    // Start-up always sets it from the default configuration's "cdnPath".
    static std::string cdnPath;
    // Set from "editorLoadCND"; nothing reads it.
    static bool editorLoadAssetBundle;

    // The persistent data folder + "/" + str.
    static std::string getLocalPath(const std::string& str);
    // cdnPath + "/" + str.
    static std::string getRemotePath(const std::string& str);
};

} // namespace library
