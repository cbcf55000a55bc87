#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace flow {
class Level;
}

namespace battle {

// A free tower site of the battle map, made by the level from "towerholder.prefab" for each
// of the map's tower places. Its tap and build menu come with the towers.
class TowerHolder : public engine::Component {
public:
    std::weak_ptr<flow::Level> currentLevel;
};

} // namespace battle
