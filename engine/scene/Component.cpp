#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace engine {

Component::Component() : routines([this] { return owner && owner->activeInHierarchy(); }) {}

Component::~Component() = default;

Transform& Component::transform() const {
    return owner->transform();
}

bool Component::alive() const {
    return !destroyed && owner && owner->alive();
}

bool Component::isActiveAndEnabled() const {
    return enabledFlag && owner && owner->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabledFlag == enabled) {
        return;
    }
    enabledFlag = enabled;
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
}

void Component::startNow() {
    if (!started && alive() && awoken && isActiveAndEnabled()) {
        started = true;
        Scene::guarded("start", *this, [&] { start(); });
    }
}

void Component::destroy(const std::shared_ptr<Component>& component) {
    if (!component || !component->alive()) {
        return;
    }
    component->destroyed = true;
    component->owner->scene()->pendingComponents.push_back(component);
}

} // namespace engine
