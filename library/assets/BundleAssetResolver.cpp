/*
 * Turns the asset paths of templates into loaded objects by way of AssetBundleLoader. Each load
 * goes through one helper that turns a standard exception into a log line and a null result, so
 * callers test the pointer instead of catching.
 */
#include "library/assets/BundleAssetResolver.h"

#include "library/assets/AssetKinds.h"

#include <spdlog/spdlog.h>

namespace library {
namespace {

// Load failures are the template's problem to report, not a reason to stop instantiating.
template <class T>
std::shared_ptr<T> tryLoad(std::string_view path) {
    try {
        return AssetBundleLoader::Load<T>(nullptr, path);
    } catch (const std::exception& e) {
        spdlog::error("asset '{}' for a template: {}", path, e.what());
        return nullptr;
    }
}

} // namespace

std::shared_ptr<engine::Sprite> BundleAssetResolver::loadSprite(std::string_view path) {
    // The first '#' decides the route: "icons.asset#coin" loads "icons.asset" and asks it for
    // "coin", while "coin.png" is loaded as a texture and wrapped whole.
    const std::size_t hash = path.find('#');
    if (hash == std::string_view::npos) {
        const auto texture = tryLoad<engine::Texture2D>(path);
        return texture ? engine::Sprite::whole(texture) : nullptr;
    }
    const auto atlas = tryLoad<TextureAtals>(path.substr(0, hash));
    if (!atlas) {
        return nullptr;
    }
    auto sprite = atlas->getSpriteByName(path.substr(hash + 1));
    // A failed atlas load was already logged by tryLoad, so this logs just the missing name.
    if (!sprite) {
        spdlog::error("sprite list '{}' has no sprite '{}'", path.substr(0, hash), path.substr(hash + 1));
    }
    return sprite;
}

std::shared_ptr<engine::Texture2D> BundleAssetResolver::loadTexture(std::string_view path) {
    return tryLoad<engine::Texture2D>(path);
}

std::shared_ptr<engine::AudioClip> BundleAssetResolver::loadAudioClip(std::string_view path) {
    return tryLoad<engine::AudioClip>(path);
}

BundleAssetResolver& BundleAssetResolver::shared() {
    static BundleAssetResolver resolver;
    return resolver;
}

} // namespace library
