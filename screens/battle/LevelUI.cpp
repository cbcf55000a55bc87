#include "screens/battle/LevelUI.h"

#include "data/DataManager.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "engine/render/BidiParagraph.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/screens/UIEvent.h"
#include "screens/ScreenLabels.h"
#include "screens/battle/RunningLevel.h"

#include <string_view>
#include <utility>

namespace screens {
namespace {

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace

void LevelUI::awake() {
    LevelText = links.find<engine::Text>(*this, "LevelText");
    leftText = links.findOptional<engine::Text>(*this, "leftText");
    leftImage = links.findOptional<engine::Image>(*this, "leftImage");
    rightText = links.findOptional<engine::Text>(*this, "rightText");
    rightImage = links.findOptional<engine::Image>(*this, "rightImage");
    // The side words keep to the number, whichever way they read.
    for (const auto& side : {leftText, rightText}) {
        if (side) {
            side->leftMeansStart = false;
        }
    }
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
    if (!_pd || !level) {
        return;
    }
    const std::string label = _pd->getLanguage("level");
    const std::string id = std::to_string(level->id());
    const std::size_t at = label.find("{0}");
    if (!leftText || !rightText) {
        setLabel(LevelText,
                 at == std::string::npos ? label : label.substr(0, at) + id + label.substr(at + 3));
        return;
    }
    // The words before and after the number are labels of their own, placed about it by the
    // screen. Right-to-left words read from the right: what comes first stands right of the number.
    std::string first = trimmed(std::string_view(label).substr(0, at));
    std::string then =
        at == std::string::npos ? std::string() : trimmed(std::string_view(label).substr(at + 3));
    if (engine::BidiParagraph(engine::decodeUtf8(label), engine::TextDirection::Auto).rightToLeft()) {
        std::swap(first, then);
    }
    setLabel(leftText, first);
    setLabel(LevelText, id);
    setLabel(rightText, then);
}

} // namespace screens
