#include "screens/battle/BattleMainUI.h"

#include "battle/towers/Tower.h"
#include "battle/towers/TowerHolder.h"
#include "battle/units/EntityInfoData.h"
#include "data/GameLogicEventConst.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameControl.h"
#include "library/screens/UIName.h"
#include "screens/battle/PanelPlacement.h"
#include "screens/battle/RunningLevel.h"
#include "screens/battle/SelectEntityInfo.h"
#include "screens/battle/TowerListUI.h"
#include "screens/battle/TowerUpgraderUI.h"

#include <spdlog/spdlog.h>

namespace screens {
namespace {

using data::GameLogicEventConst;

std::shared_ptr<engine::GameObject> objectOf(const std::shared_ptr<engine::Component>& panel) {
    return panel ? panel->gameObjectPtr() : nullptr;
}

// The tower a payload carries; null for nothing. Another payload is logged and also null, with
// `valid` false so the caller leaves its panel as it is.
std::shared_ptr<battle::Tower> towerIn(const std::string& eventName, const std::any& data, bool& valid) {
    valid = true;
    if (!data.has_value()) {
        return nullptr;
    }
    const auto* tower = std::any_cast<std::shared_ptr<battle::Tower>>(&data);
    if (tower == nullptr || !*tower) {
        spdlog::error("BattleMainUI: {} with neither a tower nor nothing", eventName);
        valid = false;
        return nullptr;
    }
    return *tower;
}

} // namespace

void BattleMainUI::awake() {
    setBtn = links.find<engine::Button>(*this, "setBtn");
    sei = links.findOptional<SelectEntityInfo>(*this, "sei");
    towerMenu = links.findOptional<TowerListUI>(*this, "towerMenu");
    towerUpgrader = links.findOptional<TowerUpgraderUI>(*this, "towerUpgrader");
    towerSkill = links.findOptional<engine::RectTransform>(*this, "towerSkill");
    bindings.bind(setBtn, *this, &BattleMainUI::openSetUIFun);
    bindings.listen(GameLogicEventConst::showTowerMenu, *this, &BattleMainUI::showTowerMenuFun);
    bindings.listen(GameLogicEventConst::showTowerUpgrader, *this, &BattleMainUI::showTowerUpgraderFun);
    bindings.listen(GameLogicEventConst::showTowerSkill, *this, &BattleMainUI::showTowerSkillFun);
    bindings.listen(GameLogicEventConst::showSelectEntityInfo, *this, &BattleMainUI::showSelectEntityInfoFun);
}

void BattleMainUI::start() {
    // Looked up once the screen stands under the canvas.
    _canvas = gameObject().getComponentInParent<engine::Canvas>();
    // A battle opens with every pop-up hidden, whatever the template says.
    for (const auto& panel :
         {objectOf(sei), objectOf(towerMenu), objectOf(towerUpgrader), objectOf(towerSkill)}) {
        if (panel) {
            panel->setActive(false);
        }
    }
}

void BattleMainUI::placeAt(engine::GameObject& panel, const engine::Transform& target) const {
    const auto rect = panel.getComponent<engine::RectTransform>();
    if (rect && _canvas) {
        PanelPlacement::place(*rect, *_canvas, target.position());
    }
}

void BattleMainUI::showTowerMenuFun(const std::string& eventName, std::any& data) {
    const auto* show = std::any_cast<bool>(&data);
    if (show == nullptr) {
        spdlog::error("BattleMainUI: {} without a boolean", eventName);
        return;
    }
    if (!towerMenu) {
        return;
    }
    engine::GameObject& menu = towerMenu->gameObject();
    menu.setActive(*show);
    const auto level = runningLevel();
    const auto holder = level ? level->map().selectedTowerHolder() : nullptr;
    if (*show && holder && holder->alive()) {
        placeAt(menu, holder->transform());
    }
}

std::shared_ptr<battle::Tower> BattleMainUI::showAtTower(const std::shared_ptr<engine::Component>& panel,
                                                         const std::string& eventName,
                                                         const std::any& data) const {
    bool valid = false;
    const auto tower = towerIn(eventName, data, valid);
    if (!panel || !valid) {
        return nullptr;
    }
    engine::GameObject& menu = panel->gameObject();
    menu.setActive(tower != nullptr);
    if (tower) {
        placeAt(menu, tower->transform());
    }
    return tower;
}

void BattleMainUI::showTowerUpgraderFun(const std::string& eventName, std::any& data) {
    // A tower at the end of its line hides this menu again here and opens the skill menu.
    if (const auto tower = showAtTower(towerUpgrader, eventName, data)) {
        towerUpgrader->setData(tower);
    }
}

void BattleMainUI::showTowerSkillFun(const std::string& eventName, std::any& data) {
    showAtTower(towerSkill, eventName, data);
}

void BattleMainUI::showSelectEntityInfoFun(const std::string& eventName, std::any& data) {
    if (!sei) {
        return;
    }
    if (!data.has_value()) {
        sei->gameObject().setActive(false);
        return;
    }
    const auto* record = std::any_cast<battle::EntityInfoData>(&data);
    if (record == nullptr) {
        spdlog::error("BattleMainUI: {} with neither a unit's record nor nothing", eventName);
        return;
    }
    sei->gameObject().setActive(true);
    sei->setData(*record);
}

void BattleMainUI::openSetUIFun() {
    flow::GameControl::openScreen(library::UIName::setmenuui);
}

} // namespace screens
