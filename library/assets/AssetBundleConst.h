#pragma once

#include <optional>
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
    // This build's folder of the platform manifest; a desktop build counts as "any other platform".
    static constexpr const char* platform = "Android";

    // The persistent data folder + "/" + str.
    static std::string getLocalPath(const std::string& str);
    // cdnPath + "/" + str.
    static std::string getRemotePath(const std::string& str);

    // The content source a "cdnPath" value names: the packaged assets folder for "local", else an
    // http or https base URL or an existing folder, without a trailing '/'. Throws
    // ContentSourceError, naming the key, for a missing or empty value and for anything else.
    static std::string contentSource(const std::optional<std::string>& value,
                                     const std::string& packagedAssetsPath);
};

} // namespace library
