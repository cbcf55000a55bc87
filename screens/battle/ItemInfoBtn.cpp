/*
 * Runs one item button from its picture to its single use. awake finds the button and image and
 * loads the atlas, and setData then stores the item and draws its picture. A click spends a
 * purchase of shopId, uses the item if that succeeded, and removes the button.
 */
#include "screens/battle/ItemInfoBtn.h"

#include "battle/items/Item.h"
#include "data/GameConst.h"
#include "data/GameGlobalData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "library/widgets/TextureAtals.h"
#include "screens/battle/IconAtlas.h"

#include <spdlog/spdlog.h>

namespace screens {

void ItemInfoBtn::awake() {
    btn = links.find<engine::Button>(*this, "btn");
    icon = links.find<engine::Image>(*this, "icon");
    atlas = IconAtlas::load(*this, data::GameConst::itemIcon_Path);
    bindings.bind(btn, *this, &ItemInfoBtn::clickFun);
}

void ItemInfoBtn::onDestroy() {
    bindings.clear();
    atlas.reset();
}

// The atlas comes from awake; called before it, this would store the id but show no picture.
void ItemInfoBtn::setData(int Id) {
    itemId = Id;
    IconAtlas::show(icon, atlas, Id);
}

void ItemInfoBtn::clickFun() {
    // The purchase may have been spent since the row was filled; then the item is not given.
    if (data::GameGlobalData::useShopInfo(shopId)) {
        if (const auto item = battle::makeItem(itemId)) {
            spdlog::info("ItemInfoBtn: item {} used, {} of purchase {} left", itemId,
                         data::GameGlobalData::getShopInfo(shopId), shopId);
            item->Use();
        } else {
            spdlog::error("ItemInfoBtn: no battle item {}", itemId);
        }
    } else {
        spdlog::warn("ItemInfoBtn: no purchase of {} left for item {}", shopId, itemId);
    }
    // Reached on each path, so a click that gave no item removes the button too.
    engine::GameObject::destroy(gameObjectPtr());
}

} // namespace screens
