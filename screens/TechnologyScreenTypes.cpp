/*
 * Registers the technology screen, its cells and the yin-yang display, giving each a reader that
 * takes its links from the template. The cells also read their ID here, which the screen later
 * uses to find each cell's configuration row.
 */
#include "screens/TechnologyScreenTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/TechnologyItem.h"
#include "screens/TechnologyUI.h"
#include "screens/YinYangItem.h"

namespace screens {

void registerTechnologyScreen() {
    using engine::ComponentRegistry;
    using engine::PropertyReader;
    ComponentRegistry::add<TechnologyUI>("TechnologyUI", [](TechnologyUI& view, const PropertyReader& p) {
        // The keys have to match those TechnologyUI::awake looks up; "items" names the list of
        // cells.
        view.links.read(p, {"closeBtn", "upgradeBtn", "titleText", "starNumText", "upgradeBtnText",
                            "nameText", "descText", "lvText", "upgradeGoldText", "items"});
    });
    ComponentRegistry::add<TechnologyItem>("TechnologyItem",
                                           [](TechnologyItem& item, const PropertyReader& p) {
                                               // The member's current value is passed as the
                                               // default, so a template without an ID leaves it at
                                               // 0.
                                               item.ID = p.integer("ID", item.ID);
                                               item.links.read(p, {"btn", "addImage"});
                                           });
    ComponentRegistry::add<YinYangItem>("YinYangItem", [](YinYangItem& item, const PropertyReader& p) {
        item.links.read(p, {"yang", "yin", "showText"});
    });
}

} // namespace screens
