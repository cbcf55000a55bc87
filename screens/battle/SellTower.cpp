/*
 * Shows a tower's refund on a button and hands that tower to the trade when the button is tapped.
 */
#include "screens/battle/SellTower.h"

#include "battle/towers/Tower.h"
#include "battle/towers/TowerTrade.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ScreenLabels.h"

namespace screens {

void SellTower::awake() {
    btn = links.find<engine::Button>(*this, "btn");
    sellText = links.find<engine::Text>(*this, "sellText");
    bindings.bind(btn, *this, &SellTower::sellFun);
}

void SellTower::setData(const std::shared_ptr<battle::Tower>& t) {
    _tower = t;
    // The refund is worked out once here; a later change in it shows after another setData(). A
    // null tower clears the text.
    setLabel(sellText, t ? std::to_string(battle::TowerTrade::refund(*t)) : std::string());
}

void SellTower::sellFun() {
    battle::TowerTrade::sell(_tower.live());
}

} // namespace screens
