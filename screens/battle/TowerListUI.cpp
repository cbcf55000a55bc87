/*
 * Fills the build menu once, with one offer per button, and keeps the result for later showings.
 * awake collects the buttons, the first onEnable runs fill, and each offer is passed on with a
 * lock state worked out from the running level's limits.
 */
#include "screens/battle/TowerListUI.h"

#include "battle/towers/TowerLine.h"
#include "battle/towers/TowerTrade.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "engine/scene/GameObject.h"
#include "screens/battle/PopIn.h"
#include "screens/battle/RunningLevel.h"
#include "screens/battle/TowerListItem.h"

#include <spdlog/spdlog.h>

namespace screens {

void TowerListUI::awake() {
    towers = links.findAll<TowerListItem>(*this, "towers");
}

void TowerListUI::onEnable() {
    if (!filled) {
        // A failed fill leaves this false, so the next showing tries again.
        filled = fill();
    }
    popIn(gameObject());
}

bool TowerListUI::fill() {
    const auto level = runningLevel();
    const auto pb = data::GameGlobalData::pbData();
    if (!level || !pb) {
        spdlog::error("TowerListUI: no running level or configuration store to fill the offers from");
        return false;
    }
    const std::vector<const ConfigProtobuf::TowerConfig*> offers = battle::TowerLine::offers(pb->getTowers());
    if (offers.size() != towers.size()) {
        spdlog::warn("TowerListUI: {} lines to offer on {} buttons", offers.size(), towers.size());
    }
    for (std::size_t i = 0; i < towers.size(); ++i) {
        // With 3 offers on 4 buttons the fourth is hidden; offers past the last button are dropped
        // after the warning above.
        if (i >= offers.size()) {
            towers[i]->gameObject().setActive(false);
            continue;
        }
        const ConfigProtobuf::TowerConfig& row = *offers[i];
        towers[i]->setText(
            row, nullptr,
            battle::TowerTrade::locked(row, level->map().limitTowerLv(), level->map().limitTowerIDs()));
    }
    return true;
}

} // namespace screens
