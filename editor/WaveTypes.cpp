/*
 * Registers three editor panels by component name, each with a callback that reads the link keys
 * its template may give. Reading only records the links; for the waves panel, awake looks the
 * objects up later by the same keys.
 */
#include "editor/WaveTypes.h"

#include "editor/ChooseMonsterUI.h"
#include "editor/WaveMonsterUI.h"
#include "editor/WaveUI.h"
#include "engine/assets/ComponentRegistry.h"
#include "screens/books/BookList.h"

namespace editor {

void registerWaveTypes() {
    using engine::ComponentRegistry;
    using engine::PropertyReader;
    ComponentRegistry::add<WaveUI>("WaveUI", [](WaveUI& panel, const PropertyReader& p) {
        // WaveUI::awake asks for these exact strings, so a key added or renamed there must change
        // here too.
        panel.links.read(p,
                         {"totalGoldText", "waveList", "waveCell", "waveAddBtn", "waveRemoveBtn", "waveUpBtn",
                          "waveDownBtn", "monsterList", "monsterCell", "monsterAddBtn", "monsterRemoveBtn",
                          "monsterUpBtn", "monsterDownBtn", "okBtn", "waveMonsterUI", "delayAttr"});
    });
    ComponentRegistry::add<WaveMonsterUI>("WaveMonsterUI", [](WaveMonsterUI& panel, const PropertyReader& p) {
        panel.links.read(p, {"chooseIconUI", "iconBtn", "refreshBtn", "icon", "nameText", "bossLabel",
                             "bossT", "bossMark", "numAttr", "xAttr", "yAttr", "delayAttr", "intervalAttr"});
    });
    ComponentRegistry::add<ChooseMonsterUI>(
        "ChooseMonsterUI", [](ChooseMonsterUI& picker, const PropertyReader& p) {
            picker.links.read(p, {"list", "cell", "okBtn", "wuxingIcon", "nameText", "hpText", "attackText",
                                  "defendText", "rangeText", "speedText", "goldText"});
            // The sprites are a property of their own rather than a link to an object, so they are
            // read apart from the keys above.
            screens::book::readSprites(p, "wuxing", picker.wuxing.sprites);
        });
}

} // namespace editor
