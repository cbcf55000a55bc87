#include "screens/battle/TowerListUI.h"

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
    for (std::size_t i = 0; i < towers.size(); ++i) {
        const int id = kFirstTowerId + kLineStep * static_cast<int>(i);
        try {
            const ConfigProtobuf::TowerConfig& row = pb->GetTowerConfig(id);
            towers[i]->setText(
                row, nullptr,
                battle::TowerTrade::locked(row, level->map().limitTowerLv(), level->map().limitTowerIDs()));
        } catch (const std::exception& e) {
            // Without a row the button has nothing to sell.
            spdlog::error("TowerListUI: tower {} has no row ({}); its button is hidden", id, e.what());
            towers[i]->gameObject().setActive(false);
        }
    }
    return true;
}

} // namespace screens
