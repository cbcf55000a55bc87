/*
 * Keeps one hero portrait under this object. Both the screen's start and the hero event lead to
 * rebuild, which takes the hero id from GameGlobalData, removes the old portrait and makes a new
 * one from the template kept in temp. The event's payload is not read, so ToBattleHeroId must
 * already hold the new id when the event is raised.
 */
#include "screens/battle/HeroIconUI.h"

#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "library/assets/AssetKinds.h"
#include "library/assets/BundleAssetResolver.h"
#include "screens/battle/HeroIconItem.h"

#include <spdlog/spdlog.h>

namespace screens {

void HeroIconUI::awake() {
    bindings.listen(data::GameLogicEventConst::heroInBattleChange, *this, &HeroIconUI::heroInBattleChange);
}

void HeroIconUI::heroInBattleChange(const std::string& /*eventName*/, std::any& /*data*/) {
    rebuild();
}

void HeroIconUI::rebuild() {
    const int id = data::GameGlobalData::ToBattleHeroId;
    if (id <= 0) {
        // Without a hero id nothing is touched: a portrait already shown stays.
        return;
    }
    if (_item) {
        engine::GameObject::destroy(_item->gameObjectPtr());
        _item.reset();
    }
    // Loaded on the first hero, so a battle without one never asks for the template.
    if (!temp) {
        try {
            temp = library::AssetBundleLoader::Load<engine::ObjectTemplate>(gameObjectPtr(), heroIconTemp);
        } catch (const std::exception& e) {
            // temp stays null after a failed load, so the next rebuild tries again.
            spdlog::error("HeroIconUI: the portrait {}: {}", heroIconTemp, e.what());
            return;
        }
    }
    const auto object = temp->instantiate(&library::BundleAssetResolver::shared());
    object->transform().setParent(&transform(), false);
    object->setActive(true);
    _item = object->getComponent<HeroIconItem>();
    if (!_item) {
        spdlog::error("HeroIconUI: {} has no HeroIconItem", heroIconTemp);
        engine::GameObject::destroy(object);
        return;
    }
    _item->SetHeroId(id);
}

} // namespace screens
