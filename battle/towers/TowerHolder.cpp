/*
 * A tap stores the site in the level's map before the menu event goes out, so a listener can
 * already read the selection. Disposal clears the map's references before the object is destroyed.
 */
#include "battle/towers/TowerHolder.h"

#include "data/GameLogicEventConst.h"
#include "flow/Level.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace battle {

void TowerHolder::OnPointerClick(engine::PointerEventData& /*data*/) {
    spdlog::info("单击了塔的基座");
    const auto level = currentLevel.lock();
    if (!level || !level->alive()) {
        spdlog::error("towerHolder: tapped outside a running level");
        return;
    }
    level->map().selectTowerHolderNow(std::static_pointer_cast<TowerHolder>(shared_from_this()));
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::showTowerMenu, true);
}

void TowerHolder::dispose() {
    // With the level gone there is no list to leave, and the object is still destroyed.
    if (const auto level = currentLevel.lock()) {
        level->map().selectTowerHolderNow(nullptr);
        level->map().removeTowerHolder(*this);
    }
    engine::GameObject::destroy(gameObjectPtr());
}

} // namespace battle
