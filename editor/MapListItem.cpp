/*
 * Paints one row of the map list from its inherited index and leaves the entry unread; a missing
 * label or highlight image is skipped.
 */
#include "editor/MapListItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace editor {

void MapListItem::SetData(const library::ListEntry& /*entry*/) {
    if (label) {
        label->text = std::to_string(index);
    }
}

void MapListItem::selected(bool b) {
    if (selectImage) {
        selectImage->gameObject().setActive(b);
    }
}

} // namespace editor
