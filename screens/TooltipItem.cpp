/*
 * Writes a toast's text into the label that awake finds; while label is null, the text is dropped
 * silently.
 */
#include "screens/TooltipItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace screens {

void TooltipItem::awake() {
    label = gameObject().getComponentInChildren<engine::Text>(true);
}

void TooltipItem::setText(const std::string& text) {
    if (label) {
        label->text = text;
    }
}

} // namespace screens
