/*
 * Redraws the wave counter from the running level at start and on each wave change, reading both
 * numbers afresh because the event's own data is ignored.
 */
#include "screens/battle/TowerNumUI.h"

#include "data/GameLogicEventConst.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/battle/RunningLevel.h"

#include <fmt/format.h>

namespace screens {

void TowerNumUI::awake() {
    icon = links.findOptional<engine::Image>(*this, "icon");
    numText = links.find<engine::Text>(*this, "numText");
    bindings.listen(data::GameLogicEventConst::waveChange, *this, &TowerNumUI::numFun);
}

void TowerNumUI::numFun(const std::string& /*eventName*/, std::any& /*data*/) {
    updateText();
}

void TowerNumUI::updateText() {
    const auto level = runningLevel();
    // Without a label or a running level the old text stays.
    if (numText && level) {
        numText->text = fmt::format("{}/{}", level->waves().currentWaveNum(), level->waves().totalWaveNum());
    }
}

} // namespace screens
