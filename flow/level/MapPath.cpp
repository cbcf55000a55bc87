/*
 * Handles a tap on a road: it may order the selected hero to walk there, and it closes the open
 * menus whether or not a hero was selected.
 */
#include "flow/level/MapPath.h"

#include "battle/heroes/Hero.h"
#include "data/GameGlobalData.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "flow/level/MapView.h"

namespace flow {

void MapPath::OnPointerClick(engine::PointerEventData& data) {
    const engine::Vector3 p = data.worldPosition;
    if (data::GameGlobalData::SelectHeroId() != -1) {
        const auto& level = GameControl::currentLevel;
        const auto hero = level && level->alive() ? level->getBattleHero() : nullptr;
        if (hero && hero->alive() && hero->TargetisDead()) {
            hero->moveToPos({p.x, 0, p.z});
        }
        // Cleared even when the hero could not be sent, so one selection serves one tap.
        data::GameGlobalData::SelectHeroId(-1);
    }
    MapView::closeMenus();
}

} // namespace flow
