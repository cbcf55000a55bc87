#pragma once

#include "engine/assets/AssetResolver.h"

namespace library {

// Resolves the asset paths that object templates name through the bundle loader. A sprite is
// "ATLAS.asset#NAME" (a sprite of a sprite list) or the path of a PNG (the whole image). Assets
// load without an owner: whoever instantiates a template ties the instance to the template's
// bundle, which ties it to the open bundles it depends on too.
class BundleAssetResolver final : public engine::AssetResolver {
public:
    std::shared_ptr<engine::Sprite> loadSprite(std::string_view path) override;
    std::shared_ptr<engine::Texture2D> loadTexture(std::string_view path) override;
    std::shared_ptr<engine::AudioClip> loadAudioClip(std::string_view path) override;

    // The one resolver the game's templates use.
    static BundleAssetResolver& shared();
};

} // namespace library
