/*
 * Fills labels from the language table, once from start and again at each call of fill.
 */
#include "editor/LanguageText.h"

#include "engine/ui/Text.h"
#include "flow/GameControl.h"

namespace editor {

void LanguageText::start() {
    fill();
}

void LanguageText::fill() {
    for (const auto& label : gameObject().getComponentsInChildren<engine::Text>(true)) {
        // With the prefix "map_", a label on the object "Title" looks up "map_Title".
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
