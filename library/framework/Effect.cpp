/*
 * Borrows a pooled object in init, times it in update and returns it in release; without an
 * object, update and release do nothing.
 */
#include "library/framework/Effect.h"

#include "library/pools/EffectPool.h"

namespace library {

void Effect::init() {
    gameObject = EffectPool::getEffect(path);
    if (!gameObject) {
        return;
    }
    gameObject->setActive(true);
    setEffect();
}

void Effect::update(float deltaTime) {
    if (isOver || !gameObject || !gameObject->alive()) {
        return;
    }
    currentTime += deltaTime;
    // A lifeTime of 2 ends after steps of 1.5 and 0.5.
    if (lifeTime > 0 && currentTime >= lifeTime) {
        isOver = true;
    }
}

void Effect::release() {
    if (!gameObject) {
        return;
    }
    gameObject->setActive(false);
    EffectPool::release(path, gameObject);
}

} // namespace library
