#include "screens/battle/BattleMainUI.h"

#include "data/GameLogicEventConst.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameControl.h"
#include "library/screens/UIName.h"

#include <spdlog/spdlog.h>

namespace screens {

using data::GameLogicEventConst;

void BattleMainUI::awake() {
    setBtn = links.find<engine::Button>(*this, "setBtn");
    sei = links.findOptional<engine::RectTransform>(*this, "sei");
    towerMenu = links.findOptional<engine::RectTransform>(*this, "towerMenu");
    towerUpgrader = links.findOptional<engine::RectTransform>(*this, "towerUpgrader");
    towerSkill = links.findOptional<engine::RectTransform>(*this, "towerSkill");
    bindings.bind(setBtn, *this, &BattleMainUI::openSetUIFun);
    bindings.listen(GameLogicEventConst::showTowerMenu, *this, &BattleMainUI::showTowerMenuFun);
    bindings.listen(GameLogicEventConst::showTowerUpgrader, *this, &BattleMainUI::showTowerUpgraderFun);
    bindings.listen(GameLogicEventConst::showTowerSkill, *this, &BattleMainUI::showTowerSkillFun);
    bindings.listen(GameLogicEventConst::showSelectEntityInfo, *this, &BattleMainUI::showSelectEntityInfoFun);
}

void BattleMainUI::start() {
    // A battle opens with every pop-up hidden, whatever the template says.
    for (const auto& panel : {sei, towerMenu, towerUpgrader, towerSkill}) {
        if (panel) {
            panel->gameObject().setActive(false);
        }
    }
}

void BattleMainUI::showTowerMenuFun(const std::string& eventName, std::any& data) {
    const auto* show = std::any_cast<bool>(&data);
    if (show == nullptr) {
        spdlog::error("BattleMainUI: {} without a boolean", eventName);
        return;
    }
    if (towerMenu) {
        towerMenu->gameObject().setActive(*show);
    }
}

void BattleMainUI::showTowerUpgraderFun(const std::string& /*eventName*/, std::any& data) {
    showFor(towerUpgrader, data);
}

void BattleMainUI::showTowerSkillFun(const std::string& /*eventName*/, std::any& data) {
    showFor(towerSkill, data);
}

void BattleMainUI::showSelectEntityInfoFun(const std::string& /*eventName*/, std::any& data) {
    showFor(sei, data);
}

void BattleMainUI::showFor(const std::shared_ptr<engine::RectTransform>& panel, const std::any& data) {
    if (panel) {
        panel->gameObject().setActive(data.has_value());
    }
}

void BattleMainUI::openSetUIFun() {
    flow::GameControl::openScreen(library::UIName::setmenuui);
}

} // namespace screens
