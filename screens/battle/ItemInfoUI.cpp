/*
 * Fills the item row once, when the screen starts. awake loads the button template, and start goes
 * through the player's purchases, finds each one's shop row and passes the shop id and item id to
 * add, which makes the button. The row is not rebuilt afterwards; each button removes itself when
 * clicked.
 */
#include "screens/battle/ItemInfoUI.h"

#include "battle/items/Item.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "library/assets/AssetKinds.h"
#include "library/assets/BundleAssetResolver.h"
#include "screens/battle/ItemInfoBtn.h"

#include <spdlog/spdlog.h>

#include <string>

namespace screens {

using data::GameGlobalData;

void ItemInfoUI::awake() {
    try {
        temp = library::AssetBundleLoader::Load<engine::ObjectTemplate>(gameObjectPtr(), btn);
    } catch (const std::exception& e) {
        // temp stays null, and start then leaves the row empty.
        spdlog::error("ItemInfoUI: the button {}: {}", btn, e.what());
    }
}

void ItemInfoUI::start() {
    const auto pb = GameGlobalData::pbData();
    if (!temp || !pb) {
        return;
    }
    const auto rows = pb->GetShopInfoConfigs();
    for (const auto& [shopId, count] : GameGlobalData::getShopItems()) {
        // An entry with nothing left gets no button, and a count of 3 still gets just one.
        if (count <= 0) {
            continue;
        }
        const ConfigProtobuf::ShopInfoConfig* row = rows.find(shopId);
        if (row == nullptr) {
            spdlog::error("ItemInfoUI: a purchase of {}, which no shop row sells", shopId);
            continue;
        }
        // Only the battle items get a button; other purchases are not used in battle.
        if (!battle::makeItem(row->itemid())) {
            spdlog::warn("ItemInfoUI: shop row {} gives {}, not a battle item", shopId, row->itemid());
            continue;
        }
        add(shopId, row->itemid());
    }
}

void ItemInfoUI::add(int shopId, int itemId) {
    const auto object = temp->instantiate(&library::BundleAssetResolver::shared());
    object->setName("item" + std::to_string(itemId));
    object->transform().setParent(&transform(), false);
    object->setActive(true);
    const auto button = object->getComponent<ItemInfoBtn>();
    if (!button) {
        spdlog::error("ItemInfoUI: {} has no ItemInfoBtn", btn);
        engine::GameObject::destroy(object);
        return;
    }
    // setData takes only the item id, so the shop id is set here; left at 0, a click would try to
    // spend purchase 0.
    button->shopId = shopId;
    button->setData(itemId);
    spdlog::info("ItemInfoUI: item {} offered, {} of purchase {} left", itemId,
                 GameGlobalData::getShopInfo(shopId), shopId);
}

} // namespace screens
