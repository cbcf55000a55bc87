/*
 * Makes SetUI available to templates under the name "SetUI" and reads its widget references into
 * links. SetUI::awake later looks them up by these names, so both lists must change together.
 */
#include "screens/SettingsScreenRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/SetUI.h"

namespace screens {

void registerSettingsScreen() {
    engine::ComponentRegistry::add<SetUI>("SetUI", [](SetUI& view, const engine::PropertyReader& p) {
        view.links.read(p, {"editorBtn", "titleText", "soundText", "langText", "soundTText", "closeBtn",
                            "soundT", "ts", "resetBtn", "resetBtnText", "resetLabel", "gameBtn1", "gameBtn2",
                            "gameBtn3", "editorBtnText", "gamesText"});
    });
}

} // namespace screens
