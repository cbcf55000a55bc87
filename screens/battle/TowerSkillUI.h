#pragma once

#include "battle/units/UnitRef.h"
#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"
#include "library/screens/TemplateLinks.h"

#include <array>
#include <memory>
#include <vector>

namespace battle {
class Tower;
}

namespace engine {
class Button;
}

namespace screens {

class SellTower;
class TowerSkillItem;

// The menu next to a tower at the end of its line: a button per skill of the tower to buy its
// levels, the sell button and, for barracks and the towers whose skills keep soldiers, the rally
// flag. The upgrade menu hands such a tower over to it; it closes by itself once its tower goes.
class TowerSkillUI final : public engine::Component {
public:
    // The skills whose soldiers follow the tower's rally point.
    static constexpr std::array<int, 3> kFlagSkills{1018, 1022, 1027};

    // Fills the menu for `t`. A tower with more skills than the template has buttons shows the
    // first ones and the rest are logged.
    void setData(const std::shared_ptr<battle::Tower>& t);
    // The upgrade menu's rally-flag steps for this menu's tower, then this menu hides.
    void showFlagFun();

    std::shared_ptr<SellTower> sellTower;
    std::vector<std::shared_ptr<TowerSkillItem>> child;
    std::shared_ptr<engine::Button> flagBtn;
    battle::UnitRef<battle::Tower> tower;
    // The barracks line, from TowerLine when the menu is created.
    std::vector<int> flagTowerIds;
    library::TemplateLinks links;

protected:
    void awake() override;
    void onEnable() override;
    // Closes the menu when its tower was sold, replaced or removed some other way.
    void update() override;
    void onDestroy() override { bindings.clear(); }

private:
    library::ScreenBindings bindings;
};

} // namespace screens
