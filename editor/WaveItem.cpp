/*
 * Shows a row's own index as its text, ignoring the entry, and toggles the selection image; an
 * unset widget is skipped.
 */
#include "editor/WaveItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace editor {

void WaveItem::SetData(const library::ListEntry& /*entry*/) {
    if (indexText) {
        indexText->text = std::to_string(index);
    }
}

void WaveItem::selected(bool b) {
    if (selectImage) {
        selectImage->gameObject().setActive(b);
    }
}

} // namespace editor
