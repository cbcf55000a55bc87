/*
 * Offers the towers that a tapped tower can become, or passes the tower on when there are none.
 * awake reads the upgrade table and pairs each slot object with its offer. setData looks up the
 * tower's id, and fillChoices picks the slot layout and fills it, with each purchase replacing the
 * shown tower. showFlagFun works from the stored tower alone, so the skill menu can set that field
 * and call it directly.
 */
#include "screens/battle/TowerUpgraderUI.h"

#include "battle/soldiers/ArmyFlag.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerLine.h"
#include "battle/towers/TowerTrade.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/GameControl.h"
#include "library/events/EventCenter.h"
#include "screens/battle/PopIn.h"
#include "screens/battle/RunningLevel.h"
#include "screens/battle/SellTower.h"
#include "screens/battle/TowerListItem.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace screens {
namespace {

using data::GameLogicEventConst;

} // namespace

void TowerUpgraderUI::awake() {
    if (const auto pb = data::GameGlobalData::pbData()) {
        const auto rows = pb->getTowers();
        _dic = battle::TowerLine::upgradeTable(rows);
        flagTowerIds = battle::TowerLine::flagLine(rows);
    } else {
        spdlog::error("TowerUpgraderUI: no configuration store; every tower is at the end of its line");
    }
    // Slot 3 is in both lists, so switching modes keeps the sell button shown.
    _showList = {std::vector<std::size_t>{1, 3}, std::vector<std::size_t>{0, 1, 2, 3}};

    flagBtn = links.find<engine::Button>(*this, "flagBtn");
    sellTower = links.find<SellTower>(*this, "sellTower");
    childs = links.findObjects(*this, "childs");
    if (childs.size() != kSlots) {
        spdlog::error("TowerUpgraderUI: the template gives {} slots, not {}", childs.size(), kSlots);
    }
    for (const auto& slot : childs) {
        const bool sells = sellTower && slot.get() == &sellTower->gameObject();
        // items runs parallel to childs, so a slot number indexes both; the null keeps the sell
        // button's place and makes fillChoices pass over it.
        items.push_back(sells ? nullptr : slot->getComponent<TowerListItem>());
    }
    bindings.bind(flagBtn, *this, &TowerUpgraderUI::showFlagFun);
}

void TowerUpgraderUI::onEnable() {
    popIn(gameObject());
}

std::vector<int> TowerUpgraderUI::upgradesOf(int id) const {
    const auto found = _dic.find(id);
    // A missing id is read as the end of the line, so without a configuration store every tower
    // goes to the skill menu.
    return found == _dic.end() ? std::vector<int>{} : found->second;
}

void TowerUpgraderUI::setData(const std::shared_ptr<battle::Tower>& t) {
    if (!t) {
        spdlog::error("TowerUpgraderUI::setData: no tower");
        return;
    }
    tower = t;
    if (sellTower) {
        sellTower->setData(t);
    }
    const std::vector<int> ids = upgradesOf(t->id);
    if (ids.empty()) {
        // The end of its line: the skill menu takes the tower over.
        library::EventCenter::dispatchEvent(GameLogicEventConst::showTowerUpgrader);
        library::EventCenter::dispatchEvent(GameLogicEventConst::showTowerSkill, t);
    } else {
        fillChoices(t, ids);
    }
    if (flagBtn) {
        const bool barracks =
            std::find(flagTowerIds.begin(), flagTowerIds.end(), t->id) != flagTowerIds.end();
        flagBtn->gameObject().setActive(barracks);
    }
}

void TowerUpgraderUI::fillChoices(const std::shared_ptr<battle::Tower>& t, const std::vector<int>& ids) {
    const auto level = runningLevel();
    const auto pb = data::GameGlobalData::pbData();
    if (!level || !pb) {
        spdlog::error("TowerUpgraderUI: no running level or configuration store for tower {}", t->id);
        return;
    }
    // ids is not empty here, since setData handles that case, so one id means slot 1 and two or
    // more mean slots 0 to 2.
    const int mode = ids.size() == 1 ? mode_1 : mode_2;
    switchMode(mode);
    // k counts the ids handed out and moves only on slots that hold an offer: two ids fill slots 0
    // and 1, slot 2 is hidden, and slot 3 is passed over for the sell button.
    std::size_t k = 0;
    for (const std::size_t slot : _showList[static_cast<std::size_t>(mode)]) {
        if (slot >= items.size() || !items[slot]) {
            continue;
        }
        if (k >= ids.size()) {
            // A line with fewer than three level-3 towers leaves the rest of the slots empty.
            childs[slot]->setActive(false);
            continue;
        }
        // The id is used up before the lookup, so an id without a row costs its slot, but the ids
        // after it still get the next ones.
        const int id = ids[k++];
        try {
            const ConfigProtobuf::TowerConfig& row = pb->GetTowerConfig(id);
            items[slot]->setText(
                row, t,
                battle::TowerTrade::locked(row, level->map().limitTowerLv(), level->map().limitTowerIDs()));
        } catch (const std::exception& e) {
            spdlog::error("TowerUpgraderUI: tower {} has no row ({}); its slot is hidden", id, e.what());
            childs[slot]->setActive(false);
        }
    }
    // True when the ids outnumber the offer slots: with four ids on slots 0 to 2, k ends at 3.
    if (k < ids.size()) {
        spdlog::warn("TowerUpgraderUI: tower {} can become {} towers; the menu shows {}", t->id, ids.size(),
                     k);
    }
}

void TowerUpgraderUI::switchMode(int mode) {
    if (mode != mode_1 && mode != mode_2) {
        spdlog::error("TowerUpgraderUI::switchMode({}): no such mode", mode);
        return;
    }
    const auto& shown = _showList[static_cast<std::size_t>(mode)];
    for (std::size_t slot = 0; slot < childs.size(); ++slot) {
        childs[slot]->setActive(std::find(shown.begin(), shown.end(), slot) != shown.end());
    }
}

void TowerUpgraderUI::showFlagFun() {
    const auto t = tower.live();
    if (!t) {
        spdlog::error("TowerUpgraderUI::showFlagFun: the tower shown is gone");
        gameObject().setActive(false);
        return;
    }
    t->ShowAttackRangeView(true);
    auto flag = t->armyFlag.lock();
    // A flag that is still alive is moved instead of making a second one.
    if (!flag || !flag->alive()) {
        flag = flow::GameControl::CreatePrefab<battle::ArmyFlag>("armyFlag", battle::ArmyFlag::kPrefabPath);
        if (!flag) {
            // Without a flag there is nothing to drag, so the range shown above is taken back.
            t->ShowAttackRangeView(false);
            gameObject().setActive(false);
            return;
        }
        t->armyFlag = flag;
    }
    flag->transform().setPosition(t->rallyPoint);
    flag->updateDepth();
    flag->tower = t;
    gameObject().setActive(false);
}

} // namespace screens
