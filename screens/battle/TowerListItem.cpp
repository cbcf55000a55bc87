/*
 * Offers one tower on a button, either to build on an empty site or to replace a standing tower.
 * setText() stores the offer and redraw() paints it, locked or with its price; both may run before
 * awake() has linked the widgets, so awake() paints once more. Technology and tower level events
 * repaint the stored offer, and a tap passes it to the tower trade.
 */
#include "screens/battle/TowerListItem.h"

#include "battle/towers/Tower.h"
#include "battle/towers/TowerTrade.h"
#include "data/GameConst.h"
#include "data/GameLogicEventConst.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/util/LibUtil.h"
#include "screens/ScreenLabels.h"
#include "screens/battle/IconAtlas.h"
#include "screens/battle/RunningLevel.h"

#include <spdlog/spdlog.h>

namespace screens {
namespace {

using data::GameLogicEventConst;

// The pointer form of any_cast gives null for empty data or another type instead of throwing, so
// such an event is ignored.
bool carries(const std::any& data, int id) {
    const auto* boxed = std::any_cast<int>(&data);
    return boxed != nullptr && *boxed == id;
}

} // namespace

void TowerListItem::awake() {
    btn = links.find<engine::Button>(*this, "btn");
    icon = links.find<engine::Image>(*this, "icon");
    lockImage = links.find<engine::Image>(*this, "lockImage");
    priceText = links.find<engine::Text>(*this, "priceText");
    itemAtals = IconAtlas::load(*this, data::GameConst::towerIcon_Path);
    bindings.bind(btn, *this, &TowerListItem::clickFun);
    bindings.listen(GameLogicEventConst::towerMaxLevel_change, *this, &TowerListItem::towerUpgradeFun);
    bindings.listen(GameLogicEventConst::technology_change, *this, &TowerListItem::techChangeFun);
    // The build menu fills its offers as it is first shown, before its buttons wake.
    redraw();
}

void TowerListItem::onDestroy() {
    bindings.clear();
    itemAtals.reset();
}

void TowerListItem::setText(const ConfigProtobuf::TowerConfig& row, const std::shared_ptr<battle::Tower>& t,
                            bool showLock) {
    tc = row;
    _t = t;
    // Remembered apart from the reference, because a null live tower can mean two things: there
    // was none to replace, or it has gone since. clickFun() needs to tell them apart.
    replacing = t != nullptr;
    _showLock = showLock;
    redraw();
}

void TowerListItem::redraw() {
    // Without an offer there is nothing to paint; this is the case when awake() runs before the
    // first setText().
    if (!tc) {
        return;
    }
    // The widgets are null until awake() links them, hence the checks. The lock picture and the
    // icon trade places: one is active exactly when the other is not.
    if (btn) {
        btn->setInteractable(!_showLock);
    }
    if (lockImage) {
        lockImage->gameObject().setActive(_showLock);
    }
    if (icon) {
        icon->gameObject().setActive(!_showLock);
    }
    setLabel(priceText, shownPrice());
    if (priceText) {
        // The price's parent is switched, not just the text, so what surrounds the price
        // disappears with it on a locked offer.
        if (engine::Transform* tag = priceText->transform().parent()) {
            tag->gameObject().setActive(!_showLock);
        }
    }
    IconAtlas::show(icon, itemAtals, tc->id());
}

// The price is asked from the trade on each call and not stored, which is why a repaint is enough
// to show a changed cost.
std::string TowerListItem::shownPrice() const {
    if (!tc || _showLock) {
        return {};
    }
    return library::LibUtil::ShowDoubleInShortString(battle::TowerTrade::price(*tc));
}

void TowerListItem::clickFun() {
    // The button ignores taps while locked; a call from elsewhere is refused the same way.
    if (!tc || _showLock) {
        return;
    }
    const auto level = runningLevel();
    if (!level) {
        spdlog::error("TowerListItem({}): no running level to build in", tc->id());
        return;
    }
    // Looked up at the tap, since the tower may have gone while the menu was open. Without the
    // check below, an upgrade whose tower is gone would reach buy() with a null tower, just like a
    // new build.
    const auto replaced = _t.live();
    if (replacing && !replaced) {
        spdlog::error("TowerListItem({}): the tower to upgrade is gone; nothing is built", tc->id());
        return;
    }
    battle::TowerTrade::buy(level, *tc, replaced);
}

// The one technology that matters here is kBuildCostTechnology; other ids leave the button as it
// is.
void TowerListItem::techChangeFun(const std::string& /*eventName*/, std::any& data) {
    if (carries(data, kBuildCostTechnology)) {
        redraw();
    }
}

// Repaints for this offer's own tower id. The lock is not worked out again here: redraw() uses the
// state last given to setText().
void TowerListItem::towerUpgradeFun(const std::string& /*eventName*/, std::any& data) {
    if (tc && carries(data, tc->id())) {
        redraw();
    }
}

} // namespace screens
