#include "editor/LanguageText.h"

#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/screens/UIEvent.h"

namespace editor {

void LanguageText::awake() {
    bindings.listen(library::UIEvent::LanguageChangeEvent, *this, &LanguageText::langChangeFun);
}

void LanguageText::start() {
    fill();
}

void LanguageText::onDestroy() {
    bindings.clear();
}

void LanguageText::langChangeFun(const std::string& /*eventName*/, std::any& /*data*/) {
    fill();
}

void LanguageText::fill() {
    for (const auto& label : gameObject().getComponentsInChildren<engine::Text>(true)) {
        const std::string key = prefix + label->gameObject().name();
        if (!flow::GameControl::checkLang(key)) {
            continue;
        }
        label->text = flow::GameControl::getLang(key);
        label->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
        label->verticalOverflow = engine::Text::VerticalWrapMode::Truncate;
    }
}

} // namespace editor
