#include "library/assets/AssetBundleConst.h"

#include "engine/platform/Paths.h"

namespace library {

// A placeholder until start-up reads "cdnPath"; loopback, so nothing leaves the machine.
std::string AssetBundleConst::cdnPath = "http://127.0.0.1:8000";
bool AssetBundleConst::editorLoadAssetBundle = false;

std::string AssetBundleConst::getLocalPath(const std::string& str) {
    return engine::AppPaths::persistentDataPath().string() + "/" + str;
}

std::string AssetBundleConst::getRemotePath(const std::string& str) {
    return cdnPath + "/" + str;
}

} // namespace library
