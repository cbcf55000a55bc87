#include "flow/AmbientSound.h"

#include "flow/GameControl.h"

#include <spdlog/spdlog.h>

namespace flow {

void AmbientSound::onEnable() {
    // The sound manager may not have its table yet while the scene is being made.
    try {
        GameControl::playSound(key, {}, limit);
    } catch (const std::exception& e) {
        spdlog::warn("AmbientSound {}: {}", key, e.what());
    }
}

void AmbientSound::onDisable() {
    GameControl::stopSound(key);
}

} // namespace flow
