/*
 * Draws one technology cell and reports taps on it. The owning screen sets callBack and calls
 * setData, which keeps the row and works out the lock and the upgrade marker from the current
 * levels and stars. Because the row is kept, update can redraw after a purchase and clickFun can
 * pass the row back to the screen.
 */
#include "screens/TechnologyItem.h"

#include "data/GameGlobalData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace screens {

using data::GameGlobalData;

void TechnologyItem::awake() {
    btn = links.find<engine::Button>(*this, "btn");
    addImage = links.find<engine::Image>(*this, "addImage");
    bindings.bind(btn, *this, &TechnologyItem::clickFun);
}

void TechnologyItem::onDestroy() {
    bindings.clear();
    callBack = nullptr;
}

bool TechnologyItem::canBuy(const ConfigProtobuf::TechnologyConfig& config, int lv) {
    // The level is tested first, so no price is asked for at the maximum level. Having exactly the
    // price is enough.
    return lv < config.maxlv() &&
           GameGlobalData::getUsableStarNum() >= GameGlobalData::getTechnologyUpgradeCostStar(config, lv);
}

void TechnologyItem::setData(const ConfigProtobuf::TechnologyConfig& config) {
    data = config;
    // The template's id, which the row is looked up by.
    const int lv = GameGlobalData::getTechnologysLv(ID);
    // A preneedid of 0 means no prerequisite. With preneedlv 3, the cell is locked while the
    // required technology is at level 2 and opens at 3.
    const bool locked =
        config.preneedid() > 0 && GameGlobalData::getTechnologysLv(config.preneedid()) < config.preneedlv();
    if (btn) {
        btn->setInteractable(!locked);
    }
    if (addImage) {
        addImage->gameObject().setActive(!locked && canBuy(config, lv));
    }
}

void TechnologyItem::update() {
    // A cell that never received a row is left untouched.
    if (data) {
        setData(*data);
    }
}

void TechnologyItem::clickFun() {
    if (callBack && data) {
        callBack(*data);
    }
}

} // namespace screens
