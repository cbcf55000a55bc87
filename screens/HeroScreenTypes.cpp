/*
 * Makes the heroes screen's components known to the registry by name, with readers that copy
 * settings and link keys from the layout. The links are only read here; HeroItem resolves its own
 * in awake.
 */
#include "screens/HeroScreenTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "screens/HeroItem.h"
#include "screens/HeroUI.h"
#include "screens/StarItem.h"

namespace screens {

void registerHeroScreen() {
    using engine::ComponentRegistry;
    using engine::PropertyReader;
    ComponentRegistry::add<engine::Toggle>("Toggle");
    ComponentRegistry::add<engine::ToggleGroup>(
        "ToggleGroup", [](engine::ToggleGroup& group, const PropertyReader& p) {
            // The group's present value is passed as the fallback, so a layout that omits the flag
            // keeps the default.
            group.allowSwitchOff = p.flag("allowSwitchOff", group.allowSwitchOff);
        });
    ComponentRegistry::add<HeroUI>("HeroUI", [](HeroUI& view, const PropertyReader& p) {
        view.links.read(p, {"items", "titleText", "CloseBtn"});
    });
    ComponentRegistry::add<HeroItem>("HeroItem", [](HeroItem& item, const PropertyReader& p) {
        // These names must match the ones HeroItem::awake looks up, including the optional icon
        // and mark; a new link has to be added in both places.
        item.links.read(p, {"t", "icon", "star", "unlock", "heroNameText", "starText", "descText",
                            "reliveLabel", "reliveCDText", "baseMultipleLabel", "baseMultipleText",
                            "upgradeMultipleLabel", "upgradeMultipleText", "upgradeNeedNumText", "upgradeBtn",
                            "upgradeBtnText", "mark"});
    });
    ComponentRegistry::add<StarItem>(
        "StarItem", [](StarItem& stars, const PropertyReader& p) { stars.links.read(p, {"stars"}); });
}

} // namespace screens
