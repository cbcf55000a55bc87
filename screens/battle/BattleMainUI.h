#pragma once

#include "engine/math/Vector2.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"
#include "library/screens/UIView.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace battle {
class Tower;
}

namespace engine {
class Button;
class Canvas;
class Component;
class Transform;
} // namespace engine

namespace screens {

class SelectEntityInfo;
class TowerListUI;
class TowerSkillUI;
class TowerUpgraderUI;

// The battle screen ("battlemainui"), opened afresh for every battle. It opens the pause menu
// and shows and hides the battle's pop-up panels on the events the battlefield raises, placing
// the tower menus next to the tapped site or tower (under the top bar) and the unit panel in the
// bottom corner they leave free; the result of the battle closes them all. The panels are
// optional in the template: a panel it lacks makes its event do nothing.
class BattleMainUI final : public library::UIView {
public:
    // A boolean: true shows the build menu at the level's selected site, false hides it.
    void showTowerMenuFun(const std::string& eventName, std::any& data);
    // A tower shows its menu next to it; nothing hides the menu. Another payload is logged.
    void showTowerUpgraderFun(const std::string& eventName, std::any& data);
    void showTowerSkillFun(const std::string& eventName, std::any& data);
    // An EntityInfoData shows the selected-unit panel filled from it; nothing hides it.
    void showSelectEntityInfoFun(const std::string& eventName, std::any& data);
    // The result screen stands over the battle: every pop-up closes.
    void battleEndFun(const std::string& eventName, std::any& data);
    void openSetUIFun();

    std::shared_ptr<engine::Button> setBtn;
    std::shared_ptr<SelectEntityInfo> sei;
    std::shared_ptr<TowerListUI> towerMenu;
    std::shared_ptr<TowerUpgraderUI> towerUpgrader;
    // The skill menu: shown and placed for a tower at the end of its line.
    std::shared_ptr<TowerSkillUI> towerSkill;
    std::shared_ptr<engine::Canvas> _canvas;
    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override { bindings.clear(); }

private:
    using TowerPtr = std::shared_ptr<battle::Tower>;

    // Puts `panel` over the world point of `target`, under the top bar; nothing without a canvas.
    void placeAt(engine::GameObject& panel, const engine::Transform& target) const;
    // Shows `panel` next to the tower `data` carries, filled by `fill` first, and hides it for
    // nothing; a bad payload leaves the panel as it is.
    void showAtTower(const std::shared_ptr<engine::Component>& panel, const std::string& eventName,
                     const std::any& data, const std::function<void(const TowerPtr&)>& fill = {}) const;
    void hidePanels();
    // In the bottom corner that covers less of the open menus.
    void placeUnitPanel() const;

    library::ScreenBindings bindings;
    engine::Vector2 unitPanelInset;
};

} // namespace screens
