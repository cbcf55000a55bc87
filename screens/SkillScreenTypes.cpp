/*
 * Registers the two skill screens with the component registry, each with a reader that records the
 * template's links before the screen's awake looks them up.
 */
#include "screens/SkillScreenTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/ChooseSkillUI.h"
#include "screens/SkillUI.h"

namespace screens {

void registerSkillScreens() {
    using engine::ComponentRegistry;
    using engine::PropertyReader;
    ComponentRegistry::add<SkillUI>("SkillUI", [](SkillUI& view, const PropertyReader& p) {
        // These keys have to match the strings SkillUI::awake asks for; "tmp" is the cell that
        // start copies for the skills.
        view.links.read(p, {"tmp", "skillIcon", "lvText", "nameText", "descText", "mpText", "cdText",
                            "upgradeGoldText", "attackText", "upgradeBtnText", "targetNumText", "upgradeBtn",
                            "closeBtn"});
    });
    ComponentRegistry::add<ChooseSkillUI>("ChooseSkillUI", [](ChooseSkillUI& view, const PropertyReader& p) {
        view.links.read(p, {"titleText", "okBtnText", "tmp", "okBtn", "closeBtn"});
    });
}

} // namespace screens
