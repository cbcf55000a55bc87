/*
 * Places the object at its target's position plus an offset, holding the target only weakly.
 */
#include "flow/SimpleSyncPoint.h"

#include "engine/scene/GameObject.h"

namespace flow {

void SimpleSyncPoint::sync() {
    const auto followed = target.lock();
    if (followed && followed->alive()) {
        transform().setPosition(followed->transform().position() + offset);
    }
}

} // namespace flow
