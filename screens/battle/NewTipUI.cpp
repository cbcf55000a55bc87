#include "screens/battle/NewTipUI.h"

#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "library/assets/AssetKinds.h"
#include "library/assets/BundleAssetResolver.h"
#include "screens/battle/NewTipItem.h"

#include <spdlog/spdlog.h>

namespace screens {

void NewTipUI::awake() {
    try {
        temp = library::AssetBundleLoader::Load<engine::ObjectTemplate>(gameObjectPtr(), tempPath);
    } catch (const std::exception& e) {
        spdlog::error("NewTipUI: the notice {}: {}", tempPath, e.what());
    }
    bindings.listen(data::GameLogicEventConst::monster_create, *this, &NewTipUI::checkMonsterFun);
}

void NewTipUI::checkMonsterFun(const std::string& eventName, std::any& data) {
    const auto* id = std::any_cast<int>(&data);
    if (id == nullptr) {
        spdlog::error("NewTipUI: {} without a monster id", eventName);
        return;
    }
    if (data::GameGlobalData::checkMonsterUnlock(*id) || !temp) {
        return;
    }
    const auto object = temp->instantiate(&library::BundleAssetResolver::shared());
    object->transform().setParent(&transform(), false);
    object->setActive(true);
    if (const auto item = object->getComponent<NewTipItem>()) {
        item->setData(*id);
    } else {
        spdlog::error("NewTipUI: {} has no NewTipItem", tempPath);
        engine::GameObject::destroy(object);
        return;
    }
    // Seen from now on, in every later battle and in the monster book.
    data::GameGlobalData::unlockMonster(*id);
}

} // namespace screens
