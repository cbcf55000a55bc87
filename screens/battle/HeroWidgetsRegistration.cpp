/*
 * Ties the template names of four battle widgets to their classes and says how each one's
 * properties are filled from the template. The readers only store data: link names go into links,
 * for the component to look up later, while the portrait's template path and pictures are taken
 * here.
 */
#include "screens/battle/HeroWidgetsRegistration.h"

#include "engine/assets/AssetResolver.h"
#include "engine/assets/ComponentRegistry.h"
#include "screens/battle/HeroIconItem.h"
#include "screens/battle/HeroIconUI.h"
#include "screens/battle/LeftBtnUI.h"
#include "screens/battle/YinYangWuXingUI.h"

namespace screens {

void registerHeroWidgets() {
    using engine::ComponentRegistry;
    using engine::PropertyReader;
    ComponentRegistry::add<HeroIconUI>("HeroIconUI", [](HeroIconUI& ui, const PropertyReader& p) {
        ui.heroIconTemp = p.text("heroIconTemp");
    });
    // "heroIcons": the pictures' resource paths, in hero id order.
    ComponentRegistry::add<HeroIconItem>("HeroIconItem", [](HeroIconItem& item, const PropertyReader& p) {
        item.links.read(p, {"Icon", "heroHp", "starList", "heroNameText", "reliveCDText", "reliveOverlay",
                            "selectImage"});
        for (const std::string& path : p.texts("heroIcons")) {
            // Without a resolver a null is stored, so the list keeps one entry per path and the
            // picture of hero 3 stays at index 2.
            item.heroIcons.push_back(p.resolver() != nullptr ? p.resolver()->loadSprite(path) : nullptr);
        }
    });
    // LeftBtnUI::awake finds its buttons and labels by these same names, so a rename has to be
    // made in both places.
    ComponentRegistry::add<LeftBtnUI>("LeftBtnUI", [](LeftBtnUI& ui, const PropertyReader& p) {
        ui.links.read(p, {"adsRewardGoldBtn", "dpsBtn", "goldBtn", "dpsTimeText", "goldTimeText"});
    });
    ComponentRegistry::add<YinYangWuXingUI>("YinYangWuXingUI", [](YinYangWuXingUI& ui,
                                                                  const PropertyReader& p) {
        ui.links.read(p, {"yang", "yin", "wuxing", "selectWuxing", "wuxingjiacheng", "yangText", "yinText"});
    });
}

} // namespace screens
