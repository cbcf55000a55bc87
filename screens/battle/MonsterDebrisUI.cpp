/*
 * Copies the count carried by the debris event into the counter's label, which keeps its template
 * text until the first valid event.
 */
#include "screens/battle/MonsterDebrisUI.h"

#include "data/GameLogicEventConst.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenLabels.h"

#include <spdlog/spdlog.h>

namespace screens {

void MonsterDebrisUI::awake() {
    NumText = links.find<engine::Text>(*this, "NumText");
    Icon = links.findOptional<engine::Image>(*this, "Icon");
    bindings.listen(data::GameLogicEventConst::monsterDebrisNumChange, *this,
                    &MonsterDebrisUI::debrisNumChangeFun);
}

void MonsterDebrisUI::debrisNumChangeFun(const std::string& eventName, std::any& data) {
    // The type must match exactly: a boxed long or unsigned also gives null and is logged.
    const auto* count = std::any_cast<int>(&data);
    if (count == nullptr) {
        spdlog::error("MonsterDebrisUI: {} without a count", eventName);
        return;
    }
    setLabel(NumText, std::to_string(*count));
}

} // namespace screens
