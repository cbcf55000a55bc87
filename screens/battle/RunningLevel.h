#pragma once

#include "flow/GameControl.h"
#include "flow/Level.h"

#include <memory>

namespace screens {

// The battle the battle screen shows: the controller's current level while it is alive, else
// null (none started yet, or already unloaded).
inline std::shared_ptr<flow::Level> runningLevel() {
    const auto& level = flow::GameControl::currentLevel;
    return level && level->alive() ? level : nullptr;
}

} // namespace screens
