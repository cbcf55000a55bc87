#include "screens/battle/LevelUI.h"

#include "data/DataManager.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/screens/UIEvent.h"
#include "screens/battle/RunningLevel.h"

namespace screens {
namespace {

// The first "{0}" of a label becomes `value`; a label without it is shown as it is.
std::string withValue(std::string label, const std::string& value) {
    if (const std::size_t at = label.find("{0}"); at != std::string::npos) {
        label.replace(at, 3, value);
    }
    return label;
}

} // namespace

void LevelUI::awake() {
    LevelText = links.find<engine::Text>(*this, "LevelText");
    leftText = links.findOptional<engine::Text>(*this, "leftText");
    leftImage = links.findOptional<engine::Image>(*this, "leftImage");
    rightText = links.findOptional<engine::Text>(*this, "rightText");
    rightImage = links.findOptional<engine::Image>(*this, "rightImage");
    bindings.listen(data::GameLogicEventConst::level_change, *this, &LevelUI::levelChangeFun);
    // A language switch changes the label too.
    bindings.listen(library::UIEvent::LanguageChangeEvent, *this, &LevelUI::levelChangeFun);
}

void LevelUI::start() {
    _pd = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    updateText();
}

void LevelUI::levelChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    updateText();
}

void LevelUI::updateText() {
    const auto level = runningLevel();
    if (!LevelText || !_pd || !level) {
        return;
    }
    LevelText->text = withValue(_pd->getLanguage("level"), std::to_string(level->id));
}

} // namespace screens
