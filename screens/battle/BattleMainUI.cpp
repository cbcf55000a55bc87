/*
 * Turns battle events into changes of the pop-up panels. awake resolves the template links and
 * only then binds the handlers; start fetches the canvas and the unit panel's inset, which the
 * placing code needs, and closes everything. The show handlers unpack a std::any, check its type,
 * switch the panel's active state and place what they show. The tower menus go through showAtTower
 * and placeAt, while the unit panel goes through placeUnitPanel, which reads the menus that are
 * open at that moment.
 */
#include "screens/battle/BattleMainUI.h"

#include "battle/towers/Tower.h"
#include "battle/towers/TowerHolder.h"
#include "battle/units/EntityInfoData.h"
#include "data/GameLogicEventConst.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/BattleFraming.h"
#include "flow/GameControl.h"
#include "library/screens/UIName.h"
#include "screens/battle/PanelCorner.h"
#include "screens/battle/PanelPlacement.h"
#include "screens/battle/RunningLevel.h"
#include "screens/battle/SelectEntityInfo.h"
#include "screens/battle/TowerListUI.h"
#include "screens/battle/TowerSkillUI.h"
#include "screens/battle/TowerUpgraderUI.h"

#include <spdlog/spdlog.h>

namespace screens {
namespace {

using data::GameLogicEventConst;

// Takes null because the panels are optional, and gives null back, so placeUnitPanel and
// hidePanels can walk panels of different classes as one list of objects.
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
    // The pointer form of any_cast yields null on a mismatch instead of throwing. It matches the
    // exact type, so a shared_ptr to a class derived from Tower would be refused as well.
    const auto* tower = std::any_cast<std::shared_ptr<battle::Tower>>(&data);
    // A null pointer inside the payload counts as a bad payload, not as "nothing": only an empty
    // std::any means hide.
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
    towerSkill = links.findOptional<TowerSkillUI>(*this, "towerSkill");
    bindings.bind(setBtn, *this, &BattleMainUI::openSetUIFun);
    bindings.listen(GameLogicEventConst::showTowerMenu, *this, &BattleMainUI::showTowerMenuFun);
    bindings.listen(GameLogicEventConst::showTowerUpgrader, *this, &BattleMainUI::showTowerUpgraderFun);
    bindings.listen(GameLogicEventConst::showTowerSkill, *this, &BattleMainUI::showTowerSkillFun);
    bindings.listen(GameLogicEventConst::showSelectEntityInfo, *this, &BattleMainUI::showSelectEntityInfoFun);
    bindings.listen(GameLogicEventConst::battleEnd, *this, &BattleMainUI::battleEndFun);
}

void BattleMainUI::start() {
    // Looked up once the screen stands under the canvas.
    _canvas = gameObject().getComponentInParent<engine::Canvas>();
    // Read once here, so that later placements start from the template's inset and not from the
    // corner the panel was last put in.
    if (sei) {
        // The template stands the unit panel in the bottom-left corner; it keeps that inset.
        unitPanelInset = sei->getComponent<engine::RectTransform>()->anchoredPosition();
    }
    // A battle opens with every pop-up hidden, whatever the template says.
    hidePanels();
}

void BattleMainUI::placeAt(engine::GameObject& panel, const engine::Transform& target) const {
    const auto rect = panel.getComponent<engine::RectTransform>();
    if (rect && _canvas) {
        PanelPlacement::place(*rect, *_canvas, target.position(),
                              flow::BattleFraming::underTopBar(_canvas->size()));
    }
}

void BattleMainUI::showTowerMenuFun(const std::string& eventName, std::any& data) {
    // Only an exact bool passes: an int 1 is refused. An empty payload is an error here too,
    // unlike in the tower events, where it hides the menu.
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
    // Hiding needs no place, and a site that is gone has none to offer, so only a shown menu with
    // a living site is moved.
    if (*show && holder && holder->alive()) {
        placeAt(menu, holder->transform());
    }
}

void BattleMainUI::showAtTower(const std::shared_ptr<engine::Component>& panel, const std::string& eventName,
                               const std::any& data, const std::function<void(const TowerPtr&)>& fill) const {
    bool valid = false;
    // Read before the panel is checked, so a bad payload is logged even when the template lacks
    // the panel.
    const auto tower = towerIn(eventName, data, valid);
    if (!panel || !valid) {
        return;
    }
    engine::GameObject& menu = panel->gameObject();
    // Must come before `fill`: setData may hide the panel again, and activating it afterwards
    // would undo that.
    menu.setActive(tower != nullptr);
    if (!tower) {
        return;
    }
    // `fill` defaults to an empty std::function, and calling an empty one throws
    // std::bad_function_call.
    if (fill) {
        fill(tower);
    }
    // Placed by the slots the filling left shown.
    placeAt(menu, tower->transform());
}

void BattleMainUI::showTowerUpgraderFun(const std::string& eventName, std::any& data) {
    // A tower at the end of its line hides this menu again here and opens the skill menu.
    showAtTower(towerUpgrader, eventName, data,
                [this](const TowerPtr& tower) { towerUpgrader->setData(tower); });
}

void BattleMainUI::showTowerSkillFun(const std::string& eventName, std::any& data) {
    // The lambda may use towerSkill unchecked: showAtTower returns on a null panel before it calls
    // `fill`, and it calls it within this statement, so the captured `this` is not kept.
    showAtTower(towerSkill, eventName, data, [this](const TowerPtr& tower) { towerSkill->setData(tower); });
}

void BattleMainUI::showSelectEntityInfoFun(const std::string& eventName, std::any& data) {
    if (!sei) {
        return;
    }
    if (!data.has_value()) {
        sei->gameObject().setActive(false);
        return;
    }
    // The expected record is the one in namespace battle. The struct of the same name in screens
    // is another type, so any_cast would refuse it.
    const auto* record = std::any_cast<battle::EntityInfoData>(&data);
    if (record == nullptr) {
        spdlog::error("BattleMainUI: {} with neither a unit's record nor nothing", eventName);
        return;
    }
    sei->gameObject().setActive(true);
    sei->setData(*record);
    // The corner is chosen once per record, from the menus open now; opening or closing a menu
    // later does not move the panel until the next record comes.
    placeUnitPanel();
}

void BattleMainUI::placeUnitPanel() const {
    // Relies on the caller having checked `sei`, as showSelectEntityInfoFun does.
    const auto rect = sei->getComponent<engine::RectTransform>();
    if (!rect || !_canvas) {
        return;
    }
    std::vector<engine::Rect> menus;
    for (const auto& menu : {objectOf(towerMenu), objectOf(towerUpgrader), objectOf(towerSkill)}) {
        // A missing or hidden menu takes no room and is left out; with none open the list passed
        // on is empty.
        const auto menuRect =
            menu && menu->activeSelf() ? menu->getComponent<engine::RectTransform>() : nullptr;
        if (menuRect) {
            const engine::Rect shown = PanelPlacement::shownBounds(*menuRect);
            // The bounds are shifted by the menu's anchored position, the size stays: bounds at
            // (-50, -40) in a menu anchored at (200, 100) are entered at (150, 60).
            menus.emplace_back(shown.position() + menuRect->anchoredPosition(), shown.size());
        }
    }
    PanelCorner::place(*rect, unitPanelInset, _canvas->size(), menus);
}

void BattleMainUI::battleEndFun(const std::string& /*eventName*/, std::any& /*data*/) {
    hidePanels();
}

void BattleMainUI::hidePanels() {
    for (const auto& panel :
         {objectOf(sei), objectOf(towerMenu), objectOf(towerUpgrader), objectOf(towerSkill)}) {
        if (panel) {
            panel->setActive(false);
        }
    }
}

void BattleMainUI::openSetUIFun() {
    flow::GameControl::openScreen(library::UIName::setmenuui);
}

} // namespace screens
