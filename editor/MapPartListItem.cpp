/*
 * Shows a decoration kind by looking up its config key in an atlas loaded when the row awakes. If
 * the icon, the atlas or the config row is absent, SetData() leaves the previous picture
 * unchanged.
 */
#include "editor/MapPartListItem.h"

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/ui/Image.h"
#include "library/widgets/TextureAtals.h"
#include "screens/battle/IconAtlas.h"
#include "screens/books/BookList.h"

namespace editor {

void MapPartListItem::awake() {
    _ta = screens::IconAtlas::load(*this, kAtlasPath);
}

void MapPartListItem::SetData(const library::ListEntry& entry) {
    const auto* row = entry.get<ConfigProtobuf::MapPartConfig>();
    if (!icon || !_ta || row == nullptr) {
        return;
    }
    icon->sprite = _ta->getSpriteByName(row->key());
}

void MapPartListItem::selected(bool b) {
    screens::book::showImage(selectImage, b);
}

} // namespace editor
