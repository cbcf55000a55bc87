/*
 * Plays a keyed sound at start and, once begun is set, at each later enabling, and stops it on
 * disabling; a std::exception from playing is only logged.
 */
#include "flow/AmbientSound.h"

#include "flow/GameControl.h"

#include <spdlog/spdlog.h>

namespace flow {

void AmbientSound::onEnable() {
    if (begun) {
        play();
    }
}

void AmbientSound::start() {
    begun = true;
    play();
}

void AmbientSound::play() {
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
