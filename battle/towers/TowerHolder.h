#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <memory>

namespace flow {
class Level;
}

namespace battle {

// An empty build site on the field. A tap selects it in its level and asks the battle screen for
// the build menu; building a tower on it disposes of it. Made by the level's map build and by a
// sale, from "assets/gamelogic/res/prefab/map/towerholder.prefab", and listed in the level's
// TowerHolders.
class TowerHolder : public engine::Component, public engine::IPointerClickHandler {
public:
    static inline const std::string kPrefabPath = "assets/gamelogic/res/prefab/map/towerholder.prefab";

    // Makes the holder the level's selectTowerHolder and raises "showTowerMenu" with true.
    void OnPointerClick(engine::PointerEventData& data) override;
    // Clears the level's selection, leaves its holder list and destroys the holder's object.
    void dispose();

    std::weak_ptr<flow::Level> currentLevel;
};

} // namespace battle
