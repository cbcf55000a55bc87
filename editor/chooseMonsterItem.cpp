/*
 * Shows a list entry's monster id as a picture from an atlas loaded on awake and released on
 * destroy. An entry without an int leaves the picture unchanged.
 */
#include "editor/chooseMonsterItem.h"

#include "screens/battle/IconAtlas.h"

namespace editor {

void chooseMonsterItem::awake() {
    ta = screens::IconAtlas::load(*this, "assets/gamelogic/res/image/monsterIconAtlas.asset");
}

void chooseMonsterItem::onDestroy() {
    ta.reset();
    UIListItem::onDestroy();
}

void chooseMonsterItem::SetData(const library::ListEntry& entry) {
    if (const int* id = entry.get<int>()) {
        screens::IconAtlas::show(icon, ta, *id);
    }
}

} // namespace editor
