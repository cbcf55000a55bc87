/*
 * Finds an animation adapter in awake unless one is set, then has update play each new value of
 * action once.
 */
#include "battle/monsters/TestEnemy.h"

#include "battle/units/UnitAnimation.h"
#include "engine/scene/GameObject.h"

namespace battle {

void TestEnemy::awake() {
    if (ani.expired()) {
        ani = gameObject().getComponentInChildren<UnitAnimation>(true);
    }
}

void TestEnemy::update() {
    if (action == _a) {
        return;
    }
    _a = action;
    if (const auto clips = ani.lock()) {
        clips->playAction(action, 0, 0);
    }
}

} // namespace battle
