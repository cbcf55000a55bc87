/*
 * Turns changes of a component's own flags into hook calls and leaves later work to the scene.
 * Each onDisable here is paired with an earlier onEnable through enableHookRan, while start and
 * teardown are only queued.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace engine {

Component::Component() : routines([this] { return owner && owner->activeInHierarchy(); }) {}

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    if (enabledFlag == enabled) {
        return;
    }
    enabledFlag = enabled;
    // With no live owner, no awake yet or an inactive object, only the flag changes;
    // propagateActivation reads it at the next activation.
    if (!alive() || !awoken || !owner->activeInHierarchy()) {
        return;
    }
    if (enabled && !enableHookRan) {
        enableHookRan = true;
        Scene::guarded("onEnable", *this, [&] { onEnable(); });
    } else if (!enabled && enableHookRan) {
        enableHookRan = false;
        Scene::guarded("onDisable", *this, [&] { onDisable(); });
    }
    // onEnable may have disabled the component again, so queueStartIfDue tests the current state,
    // not this argument.
    if (enabled) {
        queueStartIfDue();
    }
}

void Component::startNow() {
    if (!started && alive() && awoken && isActiveAndEnabled()) {
        owner->scene()->runStart(*this);
    }
}

void Component::destroy(const std::shared_ptr<Component>& component) {
    if (!component || !component->alive()) {
        return;
    }
    component->destroyed = true;
    component->owner->scene()->pendingComponents.push_back(component);
}

void Component::update() {
    hasUpdate = false;
}

void Component::lateUpdate() {
    hasLateUpdate = false;
}

void Component::queueStartIfDue() {
    if (!started && alive() && isActiveAndEnabled()) {
        owner->scene()->queueStart(shared_from_this());
    }
}

} // namespace engine
