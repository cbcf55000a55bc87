/*
 * Registers the element screen's components by name, each with a reader that loads the listed link
 * keys into the component's links. It has to run before a layout using these names is loaded.
 */
#include "screens/ElementScreensRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/WuXingMode.h"
#include "screens/WuXingShowInfo.h"
#include "screens/WuXingUI.h"
#include "screens/battle/CheckWuXing.h"

#include <initializer_list>
#include <vector>

namespace screens {
namespace {

template <class T>
void addLinked(const char* name, std::initializer_list<const char*> keys) {
    // The keys are copied into a vector because the reader outlives this call and the initializer
    // list's array does not. Only the pointers are copied, so the names must be string literals or
    // live as long as the registry.
    engine::ComponentRegistry::add<T>(
        name, [keys = std::vector<const char*>(keys)](T& c, const engine::PropertyReader& p) {
            for (const char* key : keys) {
                c.links.read(p, {key});
            }
        });
}

} // namespace

void registerElementScreens() {
    addLinked<WuXingUI>("WuXingUI",
                        {"titleText", "closeBtn", "aInfo", "bInfo", "cInfo", "titleLabel", "A", "B", "C"});
    addLinked<WuXingShowInfoA>("WuXingShowInfoA", {"nameLabel", "showBtn", "showBtnText", "stateTexts"});
    addLinked<WuXingShowInfoB>("WuXingShowInfoB", {"nameLabel", "showBtn", "showBtnText", "stateTexts"});
    addLinked<WuXingShowInfoC>("WuXingShowInfoC", {"nameLabel", "lvText", "showBtn", "showBtnText"});
    addLinked<WuXingModeA>("WuXingModeA", {"descText", "diamondTexts", "btns", "btnTexts"});
    addLinked<WuXingModeB>("WuXingModeB", {"descText", "diamondTexts", "btns", "btnTexts"});
    addLinked<WuXingModeC>("WuXingModeC", {"descText", "diamondTexts", "btns", "btnTexts"});
    addLinked<CheckWuXing>("CheckWuXing", {"left", "right"});
}

} // namespace screens
