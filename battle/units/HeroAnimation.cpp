/*
 * Ignores a repeated run request while "walk" is showing, so the stride continues unbroken.
 */
#include "battle/units/HeroAnimation.h"

#include "engine/anim/ClipPlayer.h"

namespace battle {

void HeroAnimation::playRun() {
    if (_render && _render->clipName() == "walk") {
        return;
    }
    Unit2DAnimation::playRun();
}

} // namespace battle
