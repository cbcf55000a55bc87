/*
 * Builds the local and remote paths of the content update and checks the configured content
 * source. contentSource works in a fixed order: missing and empty values are refused first, then
 * the word "local" is tried, then a web base or a folder. It returns the source without storing
 * it; getRemotePath uses whatever cdnPath holds when called.
 */
#include "library/assets/AssetBundleConst.h"

#include "engine/platform/Paths.h"
#include "library/assets/AssetErrors.h"
#include "library/util/LibUtil.h"

#include <algorithm>
#include <filesystem>

namespace library {
namespace {

constexpr const char* kChoices = "\"local\", an http(s) base URL or an existing folder";

// "http://host..." or "https://host...", any case in the scheme, with a host and no blanks.
bool isWebBase(const std::string& value) {
    const std::string lower = LibUtil::lowerCase(value);
    std::size_t hostAt = 0;
    if (lower.starts_with("http://")) {
        hostAt = 7;
    } else if (lower.starts_with("https://")) {
        hostAt = 8;
    } else {
        return false;
    }
    // Compared as unsigned, so bytes of 0x80 and above pass; as negative chars they would count as
    // blanks.
    const bool printable =
        std::all_of(value.begin(), value.end(), [](unsigned char c) { return c > ' ' && c != 0x7f; });
    return printable && hostAt < value.size() && value[hostAt] != '/';
}

std::string withoutTrailingSlash(std::string value) {
    // The size test keeps a lone "/", the root folder, from becoming empty.
    while (value.size() > 1 && value.back() == '/') {
        value.pop_back();
    }
    return value;
}

} // namespace

// A placeholder until start-up reads "cdnPath"; loopback, so nothing leaves the machine.
std::string AssetBundleConst::cdnPath = "http://127.0.0.1:8000";
bool AssetBundleConst::editorLoadAssetBundle = false;

std::string AssetBundleConst::getLocalPath(const std::string& str) {
    return engine::AppPaths::persistentDataPath().string() + "/" + str;
}

std::string AssetBundleConst::getRemotePath(const std::string& str) {
    return cdnPath + "/" + str;
}

std::string AssetBundleConst::contentSource(const std::optional<std::string>& value,
                                            const std::string& packagedAssetsPath) {
    if (!value) {
        throw ContentSourceError(
            std::string("the default configuration lacks the key \"cdnPath\", which names "
                        "the content source: ") +
            kChoices);
    }
    if (value->empty()) {
        throw ContentSourceError(
            std::string("the default configuration key \"cdnPath\" is empty; it must be ") + kChoices);
    }
    // Passing `ec` makes is_directory return false on an error instead of throwing, so such a
    // folder ends in ContentSourceError too.
    std::error_code ec;
    if (*value == "local") {
        if (!std::filesystem::is_directory(packagedAssetsPath, ec)) {
            throw ContentSourceError(
                "the default configuration key \"cdnPath\" is \"local\", but the packaged "
                "assets folder " +
                packagedAssetsPath + " does not exist");
        }
        return withoutTrailingSlash(packagedAssetsPath);
    }
    if (isWebBase(*value) ||
        (value->find("://") == std::string::npos && std::filesystem::is_directory(*value, ec))) {
        return withoutTrailingSlash(*value);
    }
    throw ContentSourceError("the default configuration key \"cdnPath\" is \"" + *value +
                             "\", which is neither " +
                             "\"local\", an http(s) base URL nor an existing folder");
}

} // namespace library
