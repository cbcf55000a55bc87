/*
 * Builds one template under its object when the content update is announced. It listens from awake
 * to onDestroy, and contentReady loads the template through the bundles, then attaches the copy to
 * its own transform.
 */
#include "flow/ScenePart.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "library/assets/AssetKinds.h"
#include "library/assets/BundleAssetResolver.h"
#include "library/events/EventCenter.h"
#include "library/events/GameEventConst.h"

#include <spdlog/spdlog.h>

namespace flow {
namespace {

library::EventHandler readyHandler(ScenePart& part) {
    return library::EventHandler::member(&part, &ScenePart::contentReady);
}

} // namespace

void ScenePart::awake() {
    library::EventCenter::addListener(library::GameEventConst::GAME_RES_UPDATE_COMPLETE, readyHandler(*this));
}

void ScenePart::onDestroy() {
    library::EventCenter::removeListener(library::GameEventConst::GAME_RES_UPDATE_COMPLETE,
                                         readyHandler(*this));
}

void ScenePart::contentReady(const std::string& /*eventName*/, std::any& /*data*/) {
    // An existing child means the part is already built, so a repeated event does not add a second
    // copy.
    if (!alive() || transform().childCount() > 0) {
        return;
    }
    try {
        // This object owns the template's bundle, and the part lives as long as it does.
        const auto prefab = library::AssetBundleLoader::Load<engine::ObjectTemplate>(gameObjectPtr(), path);
        if (!prefab) {
            spdlog::error("ScenePart: {} is not an object template", path);
            return;
        }
        prefab->instantiate(&library::BundleAssetResolver::shared())
            ->transform()
            .setParent(&transform(), false);
    } catch (const std::exception& e) {
        // Load and instantiation errors end here as a log line instead of passing into the event
        // dispatch; the object then stays without its part.
        spdlog::error("ScenePart {}: {}", path, e.what());
    }
}

} // namespace flow
