#pragma once

#include "library/screens/UIView.h"
#include "screens/ScreenBindings.h"
#include "screens/TemplateLinks.h"

#include <any>
#include <memory>
#include <string>

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace screens {

// The battle screen ("battlemainui"), opened afresh for every battle. It opens the pause menu
// and shows and hides the battle's pop-up panels on the events the battlefield raises. The
// panels are optional in the template: a panel it lacks makes its event do nothing.
class BattleMainUI final : public library::UIView {
public:
    void showTowerMenuFun(const std::string& eventName, std::any& data);
    void showTowerUpgraderFun(const std::string& eventName, std::any& data);
    void showTowerSkillFun(const std::string& eventName, std::any& data);
    void showSelectEntityInfoFun(const std::string& eventName, std::any& data);
    void openSetUIFun();

    std::shared_ptr<engine::Button> setBtn;
    // The selected-unit panel and the tower build, upgrade and skill menus.
    std::shared_ptr<engine::RectTransform> sei;
    std::shared_ptr<engine::RectTransform> towerMenu;
    std::shared_ptr<engine::RectTransform> towerUpgrader;
    std::shared_ptr<engine::RectTransform> towerSkill;
    TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override { bindings.clear(); }

private:
    // Shown for a payload, hidden for none.
    static void showFor(const std::shared_ptr<engine::RectTransform>& panel, const std::any& data);

    ScreenBindings bindings;
};

} // namespace screens
