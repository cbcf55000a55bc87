/*
 * Fills one monster cell from its list entry and lets a tap through only for an unlocked monster.
 * SetData keeps the row in `mc`, which the tap handler reads later, so an entry without a monster
 * row leaves the cell's pictures unchanged but makes it ignore taps.
 */
#include "screens/books/MonsterItem.h"

#include "data/GameGlobalData.h"
#include "screens/battle/IconAtlas.h"
#include "screens/books/BookList.h"

namespace screens::book {

using data::GameGlobalData;

void MonsterItem::awake() {
    _ta = IconAtlas::load(*this, "assets/gamelogic/res/image/monsterIconAtlas.asset");
}

void MonsterItem::onDestroy() {
    _ta.reset();
    mc.reset();
    UIListItem::onDestroy();
}

void MonsterItem::SetData(const library::ListEntry& entry) {
    if (const auto* row = takeRow(entry, mc)) {
        showCell(icon, iconLock, _ta, row->id(), GameGlobalData::checkMonsterUnlock(row->id()));
    }
}

void MonsterItem::selected(bool on) {
    showImage(selecteImage, on);
}

// A monster not met yet keeps the selection where it was.
void MonsterItem::OnPointerClick(engine::PointerEventData& eventData) {
    if (mc && GameGlobalData::checkMonsterUnlock(mc->id())) {
        UIListItem::OnPointerClick(eventData);
    }
}

} // namespace screens::book
