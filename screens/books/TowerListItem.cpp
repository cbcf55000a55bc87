/*
 * Shows one tower in a list cell, as a picture or a lock, and lets a tap through to the base class
 * just for an unlocked tower.
 */
#include "screens/books/TowerListItem.h"

#include "data/GameGlobalData.h"
#include "screens/battle/IconAtlas.h"
#include "screens/books/BookList.h"

namespace screens::book {

using data::GameGlobalData;

void TowerListItem::awake() {
    ta = IconAtlas::load(*this, "assets/gamelogic/res/image/towerIconAtlas.asset");
}

void TowerListItem::onDestroy() {
    ta.reset();
    tc.reset();
    UIListItem::onDestroy();
}

void TowerListItem::SetData(const library::ListEntry& entry) {
    if (const auto* row = takeRow(entry, tc)) {
        showCell(icon, lockImage, ta, row->id(), GameGlobalData::checkTowerUnlock(row->id()));
    }
}

void TowerListItem::selected(bool on) {
    showImage(selectImage, on);
}

// A tower not unlocked yet keeps the selection where it was.
void TowerListItem::OnPointerClick(engine::PointerEventData& eventData) {
    // An empty tc, as after onDestroy, swallows the tap too. The unlock state is asked again here,
    // not remembered from SetData.
    if (tc && GameGlobalData::checkTowerUnlock(tc->id())) {
        UIListItem::OnPointerClick(eventData);
    }
}

} // namespace screens::book
