/*
 * Registers the shop screen, its page widget, its cells and the advert offer under the names
 * templates use. Except for the page, each reads its references into links, which the component
 * resolves later by the same names.
 */
#include "screens/ShopScreenTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "library/widgets/UIPage.h"
#include "screens/AdsUI.h"
#include "screens/ShopPageItem.h"
#include "screens/ShopUI.h"

namespace screens {

void registerShopScreens() {
    using engine::ComponentRegistry;
    using engine::PropertyReader;
    // The shop wires the page's slots and buttons from its own links.
    ComponentRegistry::add<library::UIPage>("UIPage");
    ComponentRegistry::add<ShopUI>("ShopUI", [](ShopUI& view, const PropertyReader& p) {
        view.links.read(p, {"titleText", "diamondText", "page", "closeBtn", "cells", "leftBtn", "rightBtn",
                            "pageNumText"});
    });
    // These names must match the lookups in ShopPageItem::awake; a name changed on one side leaves
    // that widget unresolved.
    ComponentRegistry::add<ShopPageItem>("ShopPageItem", [](ShopPageItem& item, const PropertyReader& p) {
        item.links.read(p, {"icon", "adImage", "nameText", "descText", "priceText", "buyBtnText", "buyBtn"});
    });
    ComponentRegistry::add<AdsUI>("AdsUI", [](AdsUI& view, const PropertyReader& p) {
        view.links.read(p, {"titleText", "showText", "okBtnText", "okBtn", "closeBtn"});
    });
}

} // namespace screens
