#pragma once

#include "battle/units/UnitRef.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace battle {
class Tower;
}

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace screens {

class SellTower;
class TowerListItem;

// The upgrade menu next to a tapped tower: the towers of its line it can become, each with its
// price or a lock, the sell button and, for the barracks line, the rally flag. A tower at the end
// of its line is handed over to the skill menu.
class TowerUpgraderUI final : public engine::Component {
public:
    // Display modes: one choice in slot 1, or up to three in slots 0 to 2; slot 3 is the sell
    // button.
    static constexpr int mode_1 = 0;
    static constexpr int mode_2 = 1;
    static constexpr std::size_t kSlots = 4;

    // Fills the menu for `t`, or raises "showTowerUpgrader" with nothing and "showTowerSkill"
    // with `t` when it is at the end of its line.
    void setData(const std::shared_ptr<battle::Tower>& t);
    // Shows exactly the slots of `mode` (0 or 1); another mode is logged and changes nothing.
    void switchMode(int mode);
    // Puts down the shown tower's rally flag at its rally point, with its range shown, making
    // the flag when the tower has none, and hides the menu; the player then drags the flag.
    void showFlagFun();

    // The ids a tower of `id` can become, in slot order; empty at the end of its line.
    std::vector<int> upgradesOf(int id) const;

    std::shared_ptr<engine::Button> flagBtn;
    std::shared_ptr<SellTower> sellTower;
    std::vector<std::shared_ptr<engine::GameObject>> childs;
    std::array<std::vector<std::size_t>, 2> _showList;
    // Both from TowerLine when the menu is created: the upgrade table and the barracks line.
    std::map<int, std::vector<int>> _dic;
    std::vector<int> flagTowerIds;
    battle::UnitRef<battle::Tower> tower;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override { bindings.clear(); }

private:
    // The choices `ids` in the slots of their mode, offered in place of `t`.
    void fillChoices(const std::shared_ptr<battle::Tower>& t, const std::vector<int>& ids);

    // Each slot's offer, null for the sell button's slot.
    std::vector<std::shared_ptr<TowerListItem>> items;
    library::ScreenBindings bindings;
};

} // namespace screens
