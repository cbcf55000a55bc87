/*
 * Writes the running level's remaining life into a label, at start and again on life_change; the
 * event's payload is ignored, because updateText reads the value afresh from the level's economy.
 */
#include "screens/battle/CastleHPUI.h"

#include "data/GameLogicEventConst.h"
#include "engine/ui/Text.h"
#include "library/screens/UIName.h"
#include "screens/battle/RunningLevel.h"

namespace screens {

void CastleHPUI::awake() {
    hpText = links.find<engine::Text>(*this, "hpText");
    bindings.listen(data::GameLogicEventConst::life_change, *this, &CastleHPUI::hpChangeFun);
}

void CastleHPUI::hpChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    updateText();
}

void CastleHPUI::updateText() {
    const auto level = runningLevel();
    // Without a running level the label keeps its last text.
    if (hpText && level) {
        hpText->text = std::to_string(level->economy().life());
    }
}

void CastleHPUI::openCastleTechnologyFun() {
    flow::GameControl::openScreen(library::UIName::technologyui);
}

} // namespace screens
