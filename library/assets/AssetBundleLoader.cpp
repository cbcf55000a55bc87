/*
 * Loads assets from bundle files in the persistent data folder and closes a bundle once no live
 * object is listed as using it. convertResPathToAssetBundlePath reads the content list and the
 * dependency manifest, and has to run before the first load, or the resource lookup throws.
 * loadAsset then opens the bundle and its dependencies, lists the owner on each and caches the
 * decoded asset. clearCache later drops destroyed owners and closes the bundles left without one.
 * The shared data sits in one static State, which is not locked.
 */
#include "library/assets/AssetBundleLoader.h"

#include "engine/assets/BundleArchive.h"
#include "engine/io/SafePath.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "library/assets/AssetBundleConst.h"
#include "library/util/LibUtil.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <unordered_map>

namespace library {
namespace {

std::unique_ptr<engine::BundleArchive> openFile(const std::string& bundlePath) {
    const auto file =
        engine::resolveInside(engine::AppPaths::persistentDataPath(), bundlePath, "asset bundle");
    return file ? engine::BundleArchive::open(*file) : nullptr;
}

// An object can be destroyed while others still hold its pointer, so alive() is asked as well as
// the weak pointer.
bool destroyed(const std::weak_ptr<engine::GameObject>& owner) {
    const auto alive = owner.lock();
    return !alive || !alive->alive();
}

} // namespace

struct AssetBundleLoader::OpenBundle {
    std::unique_ptr<engine::BundleArchive> archive;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache;
};

struct AssetBundleLoader::State {
    // A std::map keeps references valid across inserts; loadAsset holds one to its bundle while it
    // opens the dependencies.
    std::map<std::string, OpenBundle> loadedBundles;
    // The manifest speaks of bundle names, the open bundles and owner lists of paths; these two
    // maps translate.
    std::unordered_map<std::string, std::string> nameToPath;
    std::unordered_map<std::string, std::string> pathToName;
    std::vector<std::pair<std::string, OwnerList>> references; // in the order bundles were first used
    std::unordered_map<std::string, std::string> resourceToAssetBundlePath;
    std::vector<std::string> helpList;
    std::unordered_map<std::string, std::vector<std::string>> manifest;
    std::unique_ptr<engine::BundleArchive> manifestBundle;
};

AssetBundleLoader::State& AssetBundleLoader::state() {
    static State s;
    return s;
}

void AssetBundleLoader::reset() {
    // Closes the open bundles and forgets the content list too, so convertResPathToAssetBundlePath
    // has to run again before the next load.
    state() = State{};
}

void AssetBundleLoader::convertResPathToAssetBundlePath(const AssetBundleConfig& config) {
    State& s = state();
    for (const AssetBundleInfo* info : config.entries()) {
        for (const auto& resource : info->resList) {
            s.nameToPath[info->name] = info->path;
            s.pathToName[info->path] = info->name;
            // A resource listed by two bundles goes to the later one. Lookups use lower-cased
            // paths, so the list has to name resources in lower case.
            s.resourceToAssetBundlePath[resource] = info->path;
        }
    }
    getDependencies();
}

void AssetBundleLoader::getDependencies() {
    State& s = state();
    const std::string p = AssetBundleConst::platform;
    spdlog::info("p:{}/{}", p, p);
    s.manifest.clear();
    // With the platform "Android" this opens Android/Android. The old dependencies are already
    // cleared, so a failure leaves none rather than stale ones.
    s.manifestBundle = openFile(p + "/" + p);
    if (!s.manifestBundle) {
        spdlog::error("the bundle manifest {}/{} is missing: bundles load without their dependencies", p, p);
        return;
    }
    const auto bytes = s.manifestBundle->read("AssetBundleManifest");
    // With exceptions switched off, bad JSON yields a discarded value; that and the null value for
    // missing bytes both fail is_object below.
    const auto doc =
        bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false) : nlohmann::json();
    if (!doc.is_object()) {
        spdlog::error("the bundle manifest {}/{} does not parse", p, p);
        return;
    }
    for (const auto& [name, deps] : doc.items()) {
        if (!deps.is_array()) {
            continue;
        }
        for (const auto& dep : deps) {
            if (dep.is_string()) {
                s.manifest[name].push_back(dep.get<std::string>());
            }
        }
    }
}

std::string AssetBundleLoader::getABPath(const std::string& name) {
    const auto it = state().nameToPath.find(name);
    return it == state().nameToPath.end() ? std::string() : it->second;
}

std::string AssetBundleLoader::bundleNameOf(const std::string& bundlePath) {
    const auto it = state().pathToName.find(bundlePath);
    return it == state().pathToName.end() ? std::string() : it->second;
}

std::string AssetBundleLoader::bundlePathOf(const std::string& resPath) {
    const auto it = state().resourceToAssetBundlePath.find(resPath);
    if (it == state().resourceToAssetBundlePath.end()) {
        throw MissingResourceError(resPath);
    }
    return it->second;
}

// Adds an empty list for a bundle not seen before. The reference lasts only until another bundle
// is added, as `references` may reallocate, so callers use it at once.
AssetBundleLoader::OwnerList& AssetBundleLoader::ownersOf(const std::string& bundlePath) {
    auto& refs = state().references;
    const auto it =
        std::find_if(refs.begin(), refs.end(), [&](const auto& entry) { return entry.first == bundlePath; });
    if (it != refs.end()) {
        return it->second;
    }
    refs.emplace_back(bundlePath, OwnerList{});
    return refs.back().second;
}

AssetBundleLoader::OpenBundle& AssetBundleLoader::openBundle(const std::string& bundlePath) {
    auto& loaded = state().loadedBundles;
    if (const auto it = loaded.find(bundlePath); it != loaded.end()) {
        return it->second;
    }
    // Opened before the map is touched, so a failure leaves no entry that isLoaded would report.
    auto archive = openFile(bundlePath);
    if (!archive) {
        throw BundleLoadError("bundle " + bundlePath + " could not be opened");
    }
    return loaded[bundlePath] = OpenBundle{std::move(archive), {}};
}

// Ties the owner to the bundle and its dependencies even when the asset is already cached, because
// each owner has to keep them open. Only the dependencies listed for this bundle are opened;
// theirs are not followed.
std::shared_ptr<void> AssetBundleLoader::loadAsset(const std::shared_ptr<engine::GameObject>& owner,
                                                   std::string_view resPath, std::type_index kind,
                                                   const Decoder& decode) {
    const std::string path = LibUtil::lowerCase(resPath);
    const std::string bundlePath = bundlePathOf(path);
    OpenBundle& bundle = openBundle(bundlePath);
    addOwner(ownersOf(bundlePath), owner, false);
    for (const auto& dependency : state().manifest[bundleNameOf(bundlePath)]) {
        spdlog::debug("依赖：{}", dependency);
        const std::string depPath = getABPath(dependency);
        if (depPath.empty()) {
            continue;
        }
        spdlog::debug("依赖路径:{}", depPath);
        if (!state().loadedBundles.contains(depPath)) {
            openBundle(depPath);
            spdlog::debug("{} 引用对象{}", dependency, owner ? owner->name() : std::string());
        }
        addOwner(ownersOf(depPath), owner, false);
    }
    const auto key = std::make_pair(path, kind);
    if (const auto cached = bundle.cache.find(key); cached != bundle.cache.end()) {
        return cached->second;
    }
    if (!bundle.archive->contains(path)) {
        throw MissingResourceError(path);
    }
    const auto bytes = bundle.archive->read(path);
    // A failed decode throws before the cache is written, so the next call tries again.
    auto asset = bytes ? decode(*bytes) : nullptr;
    if (!asset) {
        throw BundleLoadError("asset " + path + " in bundle " + bundlePath + " could not be decoded");
    }
    bundle.cache[key] = asset;
    return asset;
}

void AssetBundleLoader::setReferenceGameObject(const std::shared_ptr<engine::GameObject>& owner,
                                               std::string_view resPath) {
    tieOwner(owner, resPath, false);
}

void AssetBundleLoader::holdBundleOf(const std::shared_ptr<engine::GameObject>& owner,
                                     std::string_view resPath) {
    tieOwner(owner, resPath, true);
}

// Lists the owner without opening anything. An owner of a bundle that is not open yet is recorded
// all the same and counts once loadAsset opens it; dependencies are tied only if they and the
// bundle are open.
void AssetBundleLoader::tieOwner(const std::shared_ptr<engine::GameObject>& owner, std::string_view resPath,
                                 bool once) {
    const std::string path = LibUtil::lowerCase(resPath);
    if (!owner) {
        spdlog::error("setReferenceGameObject函数referenceGameObject参数不可以为空");
    }
    const std::string bundlePath = bundlePathOf(path);
    addOwner(ownersOf(bundlePath), owner, once);
    if (!state().loadedBundles.contains(bundlePath)) {
        return;
    }
    for (const auto& dependency : state().manifest[bundleNameOf(bundlePath)]) {
        spdlog::debug("补充依赖：{}", dependency);
        const std::string depPath = getABPath(dependency);
        if (depPath.empty()) {
            continue;
        }
        spdlog::debug("补充依赖路径:{}", depPath);
        if (!state().loadedBundles.contains(depPath)) {
            continue;
        }
        addOwner(ownersOf(depPath), owner, once);
    }
}

// A null owner adds nothing, so a bundle used only without an owner has an empty list and is
// closed by the next clearCache. `once` keeps an object from being listed twice.
void AssetBundleLoader::addOwner(OwnerList& owners, const std::shared_ptr<engine::GameObject>& owner,
                                 bool once) {
    if (!owner) {
        return;
    }
    const auto same = [&owner](const std::weak_ptr<engine::GameObject>& listed) {
        return listed.lock() == owner;
    };
    if (once && std::any_of(owners.begin(), owners.end(), same)) {
        return;
    }
    owners.push_back(owner);
}

void AssetBundleLoader::unloadAsset(std::string_view resPath) {
    const std::string path = LibUtil::lowerCase(resPath);
    State& s = state();
    const auto bundlePath = s.resourceToAssetBundlePath.find(path);
    if (bundlePath == s.resourceToAssetBundlePath.end()) {
        return;
    }
    if (const auto bundle = s.loadedBundles.find(bundlePath->second); bundle != s.loadedBundles.end()) {
        // Drops every kind cached under this path. The bundle stays open, and a later loadAsset
        // decodes afresh while holders keep the old asset.
        std::erase_if(bundle->second.cache, [&path](const auto& entry) { return entry.first.first == path; });
    }
}

// Works in two passes, since erasing from `references` inside the first loop would break its
// iteration. If A has one destroyed and one live owner and B only a destroyed one, A keeps one
// owner and B is closed.
void AssetBundleLoader::clearCache() {
    State& s = state();
    spdlog::debug("清理垃圾");
    s.helpList.clear();
    for (auto& [bundlePath, owners] : s.references) {
        std::erase_if(owners, destroyed);
        if (owners.empty()) {
            s.helpList.push_back(bundlePath);
            spdlog::debug("清理：{}", bundlePath);
        }
    }
    for (const auto& bundlePath : s.helpList) {
        // Dropping the cache closes the bundle; assets already handed out live on with their holders.
        s.loadedBundles.erase(bundlePath);
        std::erase_if(s.references, [&](const auto& entry) { return entry.first == bundlePath; });
    }
}

bool AssetBundleLoader::isLoaded(const std::string& bundlePath) {
    return state().loadedBundles.contains(bundlePath);
}

// Counts list entries, not distinct objects: one object that loaded three assets from the bundle
// counts three times, and destroyed ones count until clearCache. ownersOf is not used here because
// it would add an entry.
std::size_t AssetBundleLoader::ownerCount(const std::string& bundlePath) {
    const auto& refs = state().references;
    const auto it =
        std::find_if(refs.begin(), refs.end(), [&](const auto& entry) { return entry.first == bundlePath; });
    return it == refs.end() ? 0 : it->second.size();
}

} // namespace library
