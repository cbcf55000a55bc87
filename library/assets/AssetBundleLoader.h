#pragma once

#include "library/assets/AssetBundleConfig.h"
#include "library/assets/AssetErrors.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {
class BundleArchive;
class GameObject;
} // namespace engine

namespace library {

// How an asset of kind T is made from its bytes; specialised in AssetKinds.h.
template <class T>
struct AssetTraits;

// Loads every asset of the game by resource path from the bundles in the persistent data folder,
// and keeps a bundle open while one of its owners (live scene objects) uses it. The sweep,
// clearCache, closes bundles whose owners are all destroyed; assets already handed out stay valid
// for whoever still holds them. Main thread only.
class AssetBundleLoader final {
public:
    // Fills the resource table from a content list, then loads the manifest.
    static void convertResPathToAssetBundlePath(const AssetBundleConfig& config);
    static void getDependencies();
    // The bundle path of a bundle name, or "" when unknown.
    static std::string getABPath(const std::string& name);

    // The asset at `resPath` (any case), opening its bundle and its dependencies and recording
    // `owner` (may be null). Throws MissingResourceError or BundleLoadError.
    template <class T>
    static std::shared_ptr<T> Load(const std::shared_ptr<engine::GameObject>& owner,
                                   std::string_view resPath);

    // Records `owner` for the bundle that holds `resPath` and its open dependencies.
    static void setReferenceGameObject(const std::shared_ptr<engine::GameObject>& owner,
                                       std::string_view resPath);
    // The same, but `owner` is listed once however often it asks: a level holds the bundles of
    // everything made during its battle, so the sweep cannot close a monster's bundle between
    // two waves, and its owner lists do not grow with every monster.
    static void holdBundleOf(const std::shared_ptr<engine::GameObject>& owner, std::string_view resPath);
    // Drops the decoded asset at `resPath` from its open bundle, so it is freed once its holders
    // let go; the next Load decodes it again. Nothing when it is not loaded.
    static void unloadAsset(std::string_view resPath);
    // The sweep: closes bundles all of whose owners have been destroyed.
    static void clearCache();

    static bool isLoaded(const std::string& bundlePath);
    static std::size_t ownerCount(const std::string& bundlePath);
    static void reset();

    // The loader's own bytes access, for asset kinds built from other assets (an atlas and its
    // texture).
    using Decoder = std::function<std::shared_ptr<void>(const std::vector<std::uint8_t>& bytes)>;

private:
    struct OpenBundle;
    using OwnerList = std::vector<std::weak_ptr<engine::GameObject>>;

    static std::shared_ptr<void> loadAsset(const std::shared_ptr<engine::GameObject>& owner,
                                           std::string_view resPath, std::type_index kind,
                                           const Decoder& decode);
    static std::string bundlePathOf(const std::string& resPath);
    static OpenBundle& openBundle(const std::string& bundlePath);
    static OwnerList& ownersOf(const std::string& bundlePath);
    static void tieOwner(const std::shared_ptr<engine::GameObject>& owner, std::string_view resPath,
                         bool once);
    static void addOwner(OwnerList& owners, const std::shared_ptr<engine::GameObject>& owner, bool once);
    static std::string bundleNameOf(const std::string& bundlePath);

    struct State;
    static State& state();
};

template <class T>
std::shared_ptr<T> AssetBundleLoader::Load(const std::shared_ptr<engine::GameObject>& owner,
                                           std::string_view resPath) {
    const std::string path(resPath);
    auto asset = loadAsset(owner, resPath, std::type_index(typeid(T)), [&owner, &path](const auto& bytes) {
        return std::static_pointer_cast<void>(AssetTraits<T>::decode(bytes, path, owner));
    });
    return std::static_pointer_cast<T>(asset);
}

} // namespace library
