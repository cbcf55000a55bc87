/*
 * Hides the left-hand buttons at the start, then checks the wave number on each frame update; the
 * flag limits the showing to once per start.
 */
#include "flow/level/Scripts1002.h"

#include "flow/level/BattleScreenObjects.h"

namespace flow {

using Objects = BattleScreenObjects;

void Scripts1002::onStart() {
    showLeftIcon = false;
    Objects::setShown(Objects::leftIcon, false);
}

void Scripts1002::onStop() {
    showLeftIcon = false;
}

void Scripts1002::OnFrameUpdate() {
    if (!showLeftIcon && Objects::currentWaveNum() == 2) {
        showLeftIcon = true;
        Objects::setShown(Objects::leftIcon, true);
        Objects::setShown(Objects::fingerClick, true);
    }
}

} // namespace flow
