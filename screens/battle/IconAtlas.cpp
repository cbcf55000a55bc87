/*
 * Loads a picture atlas on behalf of a component and puts single sprites from it on images, so
 * that a failed load costs the pictures and not the widget: load turns the exception into null,
 * and show accepts that null.
 */
#include "screens/battle/IconAtlas.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "library/assets/AssetKinds.h"
#include "library/widgets/TextureAtals.h"

#include <spdlog/spdlog.h>

namespace screens {

std::shared_ptr<library::TextureAtals> IconAtlas::load(const engine::Component& owner,
                                                       const std::string& path) {
    try {
        return library::AssetBundleLoader::Load<library::TextureAtals>(owner.gameObjectPtr(), path);
    } catch (const std::exception& e) {
        spdlog::error("{}: {}", owner.gameObject().name(), e.what());
        return nullptr;
    }
}

void IconAtlas::show(const std::shared_ptr<engine::Image>& image,
                     const std::shared_ptr<library::TextureAtals>& atlas, int id) {
    if (!image || !atlas) {
        return;
    }
    // Id 1001 looks up the sprite "1001"; the sprite is set first because the native size is taken
    // from it.
    image->sprite = atlas->getSpriteByName(std::to_string(id));
    image->SetNativeSize();
}

} // namespace screens
