/*
 * Shows a tower's skills as buy buttons, with the sell button and, where soldiers can be sent, the
 * rally flag. setData keeps the tower, hands it to the sell button and gives skill i to button i;
 * update then watches the tower and hides the menu when it goes. The flag button lends the tower
 * to the upgrade menu, whose own steps place the flag.
 */
#include "screens/battle/TowerSkillUI.h"

#include "battle/skills/Skill.h"
#include "battle/skills/SkillSlot.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerLine.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/battle/BattleMainUI.h"
#include "screens/battle/PopIn.h"
#include "screens/battle/SellTower.h"
#include "screens/battle/TowerSkillItem.h"
#include "screens/battle/TowerUpgraderUI.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace screens {

void TowerSkillUI::awake() {
    if (const auto pb = data::GameGlobalData::pbData()) {
        flagTowerIds = battle::TowerLine::flagLine(pb->getTowers());
    } else {
        spdlog::error("TowerSkillUI: no configuration store; no tower counts as a barracks");
    }
    sellTower = links.find<SellTower>(*this, "sellTower");
    child = links.findAll<TowerSkillItem>(*this, "child");
    flagBtn = links.find<engine::Button>(*this, "flagBtn");
    bindings.bind(flagBtn, *this, &TowerSkillUI::showFlagFun);
}

void TowerSkillUI::onEnable() {
    popIn(gameObject());
}

void TowerSkillUI::update() {
    if (!tower.isLive()) {
        gameObject().setActive(false);
    }
}

void TowerSkillUI::setData(const std::shared_ptr<battle::Tower>& t) {
    if (!t) {
        spdlog::error("TowerSkillUI::setData: no tower");
        return;
    }
    tower = t;
    if (sellTower) {
        sellTower->setData(t);
    }
    // The buttons all start hidden, so none left from the previous tower shows when this one has
    // fewer skills.
    for (const auto& item : child) {
        item->gameObject().setActive(false);
    }
    bool flag = std::find(flagTowerIds.begin(), flagTowerIds.end(), t->id) != flagTowerIds.end();
    // A barracks tower counts as having no skills here: it gets the flag but no skill buttons.
    const int count = !flag && t->skills ? static_cast<int>(t->skills->skills().size()) : 0;
    // The loop also visits skills without a button, so with 4 skills on 3 buttons a flag skill in
    // fourth place still brings up the flag.
    for (int i = 0; i < count; ++i) {
        const auto skill = t->skills->GetSkillByIndex(i);
        if (!skill) {
            continue;
        }
        flag = flag || std::find(kFlagSkills.begin(), kFlagSkills.end(), skill->ID) != kFlagSkills.end();
        if (static_cast<std::size_t>(i) < child.size()) {
            child[static_cast<std::size_t>(i)]->gameObject().setActive(true);
            child[static_cast<std::size_t>(i)]->setData(skill);
        }
    }
    if (static_cast<std::size_t>(count) > child.size()) {
        spdlog::warn("TowerSkillUI: tower {} has {} skills; the menu shows {}", t->id, count, child.size());
    }
    if (flagBtn) {
        flagBtn->gameObject().setActive(flag);
    }
}

void TowerSkillUI::showFlagFun() {
    // The upgrade menu puts the flag down; the skill menu lends it its tower.
    const auto screen = gameObject().getComponentInParent<BattleMainUI>();
    const auto upgrader = screen ? screen->towerUpgrader : nullptr;
    if (upgrader) {
        // Set before the call, which reads its tower from this field; showFlagFun there also hides
        // the upgrade menu itself.
        upgrader->tower = tower;
        upgrader->showFlagFun();
    } else {
        spdlog::error("TowerSkillUI::showFlagFun: no upgrade menu on the battle screen puts the flag down");
    }
    gameObject().setActive(false);
}

} // namespace screens
