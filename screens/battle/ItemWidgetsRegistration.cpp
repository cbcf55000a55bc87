/*
 * Registers the item row and its button under their template names; the row gets its button's
 * template path, and the button the link names that ItemInfoBtn::awake looks up.
 */
#include "screens/battle/ItemWidgetsRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/battle/ItemInfoBtn.h"
#include "screens/battle/ItemInfoUI.h"

namespace screens {

void registerItemWidgets() {
    using engine::ComponentRegistry;
    using engine::PropertyReader;
    ComponentRegistry::add<ItemInfoUI>(
        "ItemInfoUI", [](ItemInfoUI& ui, const PropertyReader& p) { ui.btn = p.text("btn"); });
    ComponentRegistry::add<ItemInfoBtn>("ItemInfoBtn", [](ItemInfoBtn& button, const PropertyReader& p) {
        button.links.read(p, {"btn", "icon"});
    });
}

} // namespace screens
