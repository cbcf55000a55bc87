/*
 * Registers the skill bar and its buttons by name, each with a function that copies the template's
 * properties into the component.
 */
#include "screens/battle/ActiveSkillScreensRegistration.h"

#include "engine/assets/AssetResolver.h"
#include "engine/assets/ComponentRegistry.h"
#include "screens/battle/ActiveSkillItem.h"
#include "screens/battle/ActiveSkillsUI.h"

namespace screens {

void registerActiveSkillScreens() {
    using engine::ComponentRegistry;
    using engine::PropertyReader;
    ComponentRegistry::add<ActiveSkillsUI>("ActiveSkillsUI", [](ActiveSkillsUI& ui, const PropertyReader& p) {
        ui.tmp = p.text("tmp");
        // The field's current value is the fallback, so a template without this property keeps the
        // class's default.
        ui.spacing = p.number("spacing", ui.spacing);
    });
    // "skillIcon": the pictures' resource paths, in skill id order from 10000.
    ComponentRegistry::add<ActiveSkillItem>(
        "ActiveSkillItem", [](ActiveSkillItem& item, const PropertyReader& p) {
            // These names must match the ones ActiveSkillItem::bind looks up.
            item.links.read(p, {"icon", "btn", "timeText", "coolImage"});
            item.barWidth = p.number("barWidth", 0);
            for (const std::string& path : p.texts("skillIcon")) {
                // Without a resolver a null is still pushed, because the position in the list
                // stands for the skill id; leaving one out would shift the pictures after it.
                item.skillIcon.push_back(p.resolver() != nullptr ? p.resolver()->loadSprite(path) : nullptr);
            }
        });
}

} // namespace screens
