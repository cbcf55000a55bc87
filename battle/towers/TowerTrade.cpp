/*
 * Swaps what stands on a spot of the map: buy puts a tower where a holder or another tower stood,
 * and sell puts a holder where a tower stood. Both create the newcomer first, because that step
 * can fail, and then move the gold, copy the position and retire the old occupant. No state is
 * kept here: the level supplies the gold and the selected holder, and the menus learn the outcome
 * through events.
 */
#include "battle/towers/TowerTrade.h"

#include "battle/towers/Tower.h"
#include "battle/towers/TowerHolder.h"
#include "battle/units/EntityInfoData.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace battle {

using data::GameLogicEventConst;

bool TowerTrade::locked(const ConfigProtobuf::TowerConfig& row, int limitTowerLv,
                        const std::vector<int>& limitTowerIDs) {
    // With a limit of 2, a row of level 3 is locked, while a row of level 2 stays open unless its
    // id is listed.
    return limitTowerLv < row.level() ||
           std::find(limitTowerIDs.begin(), limitTowerIDs.end(), row.id()) != limitTowerIDs.end();
}

int TowerTrade::price(const ConfigProtobuf::TowerConfig& row) {
    return data::GameGlobalData::getBuildTowerCostGold(row);
}

std::shared_ptr<Tower> TowerTrade::buy(const std::shared_ptr<flow::Level>& level,
                                       const ConfigProtobuf::TowerConfig& row,
                                       const std::shared_ptr<Tower>& replaced) {
    if (!level || !level->alive()) {
        spdlog::error("TowerTrade::buy({}): no running level", row.id());
        return nullptr;
    }
    const auto holder = level->map().selectedTowerHolder();
    // An upgrade tests just the replaced tower and a build just the holder. During an upgrade the
    // holder may therefore be null, and it is used below in the build branch alone.
    if (replaced ? !isLive(replaced) : !holder || !holder->alive()) {
        spdlog::error("TowerTrade::buy({}): {} is gone; nothing is built", row.id(),
                      replaced ? "the tower to upgrade" : "the selected site");
        return nullptr;
    }
    const int cost = price(row);
    if (!level->hasGold(cost)) {
        flow::GameControl::showTooltipByKey("map_lable1", 0.5f, 0.5f);
        spdlog::info("金币不足无法建造！");
        return nullptr;
    }
    const auto tower = flow::GameControl::CreateTower("tower", row.id());
    if (!tower) {
        spdlog::error("TowerTrade::buy({}): the tower's template cannot be made; nothing is built", row.id());
        return nullptr;
    }
    level->MinusGold(cost);
    // Id and element must be set before AddTower, because the level files a tower under the values
    // it carries at registration.
    tower->id = row.id();
    tower->WuXingID = row.wuxing();
    tower->currentLevel = level;
    // Records this purchase alone. What was paid for a replaced tower is not added, so a later
    // sale is capped by the price of the last upgrade.
    tower->paidGold = cost;
    if (replaced) {
        tower->presetRallyPoint = replaced->rallyPoint;
        tower->transform().setPosition(replaced->transform().position());
        replaced->SetDead();
    } else {
        tower->transform().setPosition(holder->transform().position());
        holder->dispose();
    }
    level->AddTower(tower);
    library::EventCenter::dispatchEvent(GameLogicEventConst::showTowerMenu, false);
    library::EventCenter::dispatchEvent(GameLogicEventConst::showTowerUpgrader);
    if (replaced) {
        // The unit panel showed the old tower, whose numbers no longer stand there.
        EntityInfoData info;
        info.tower(*tower);
        library::EventCenter::dispatchEvent(GameLogicEventConst::showSelectEntityInfo, std::move(info));
    }
    return tower;
}

int TowerTrade::refund(const Tower& tower) {
    const ConfigProtobuf::TowerConfig* row = tower.getTowerConfig();
    if (row == nullptr) {
        return 0;
    }
    // In single precision the product sits just above the exact value for many prices: 100
    // pays 61, which stays under the price, so it is kept.
    const float share = std::ceil(static_cast<float>(row->costgold()) * kRefundShare);
    // The cap matters when a boost lowered the price: a row price of 100 gives 61, but a tower
    // bought for 50 pays back 50. The inner max keeps the upper bound from falling below 0, which
    // std::clamp requires.
    return std::clamp(static_cast<int>(share), 0, std::max(tower.paidGold, 0));
}

bool TowerTrade::sell(const std::shared_ptr<Tower>& tower) {
    if (!isLive(tower)) {
        return false;
    }
    const auto level = tower->level();
    if (!level || !level->alive()) {
        spdlog::error("TowerTrade::sell({}): the tower stands in no running level", tower->id);
        return false;
    }
    const auto holder = flow::GameControl::CreatePrefab<TowerHolder>("towerHolder", TowerHolder::kPrefabPath);
    if (!holder) {
        spdlog::error("TowerTrade::sell({}): no site can be put back; the tower is kept", tower->id);
        return false;
    }
    level->economy().refund(refund(*tower));
    holder->transform().setPosition(tower->transform().position());
    holder->currentLevel = level;
    level->map().addTowerHolder(holder);
    tower->SetDead();
    // Sent without data, these events tell their panels to hide; buy sends showSelectEntityInfo
    // with data when the panel has a tower to show.
    library::EventCenter::dispatchEvent(GameLogicEventConst::showTowerUpgrader);
    library::EventCenter::dispatchEvent(GameLogicEventConst::showTowerSkill);
    library::EventCenter::dispatchEvent(GameLogicEventConst::showSelectEntityInfo);
    return true;
}

} // namespace battle
