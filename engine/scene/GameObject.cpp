/*
 * Carries an object from creation through activation to a teardown in two stages. Activation,
 * whether through attach or propagateActivation, runs awake once, then onEnable, then queues
 * start; awoken and enableHookRan are set before their hooks, so a hook that changes activation
 * does not run them twice. destroy marks the whole subtree at once but queues only its top object,
 * and teardown later runs the closing hooks and unlinks it.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, bool active)
    : ownerScene(&scene), objectName(std::move(name)), activeFlag(active) {}

GameObject::~GameObject() = default;

std::shared_ptr<GameObject> GameObject::create(std::string name, bool active) {
    Scene& scene = Scene::current();
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<GameObject> object(new GameObject(scene, std::move(name), active));
    scene.roots.push_back(object);
    return object;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &objectTransform; t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeFlag) {
            return false;
        }
    }
    // Only this object's own mark is tested, as markDestroyed sets it on the children too.
    return !destroyed;
}

void GameObject::setActive(bool active) {
    if (activeFlag == active || destroyed) {
        return;
    }
    // Hooks follow the effective state, not the flag: under an inactive parent it is false both
    // before and after, so none run.
    const bool wasActive = activeInHierarchy();
    activeFlag = active;
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) {
        propagateActivation(nowActive);
    }
}

void GameObject::propagateActivation(bool nowActive) {
    // Copies: a hook may add components or children.
    for (const auto& component : std::vector(componentList)) {
        if (!component->alive()) {
            continue;
        }
        Component& c = *component;
        if (nowActive) {
            if (!c.awoken) {
                c.awoken = true;
                Scene::guarded("awake", c, [&] { c.awake(); });
            }
            // awake may have disabled the component or deactivated the object, so both are tested
            // again.
            if (c.enabledFlag && !c.enableHookRan && activeInHierarchy()) {
                c.enableHookRan = true;
                Scene::guarded("onEnable", c, [&] { c.onEnable(); });
            }
            c.queueStartIfDue();
        } else if (c.enableHookRan) {
            c.enableHookRan = false;
            Scene::guarded("onDisable", c, [&] { c.onDisable(); });
        }
    }
    for (const auto& child : std::vector(objectTransform.children)) {
        // A child whose own flag is off was inactive before and stays so, and its whole branch is
        // skipped.
        if (child->activeFlag && !child->destroyed) {
            child->propagateActivation(nowActive);
        }
    }
}

void GameObject::attach(const std::shared_ptr<Component>& component) {
    // Set even on a destroyed object, since gameObject() dereferences it and alive() turns false
    // through it.
    component->owner = shared_from_this();
    if (destroyed) {
        // An effect attached to a unit that died earlier must be neither kept nor drawn: the
        // component stays detached, runs no hook and reads as absent, freed with its last holder.
        spdlog::error("GameObject::addComponent: '{}' was destroyed and takes no new component", objectName);
        return;
    }
    componentList.push_back(component);
    ownerScene->enlist(component);
    if (activeInHierarchy()) {
        Component& c = *component;
        c.awoken = true;
        Scene::guarded("awake", c, [&] { c.awake(); });
        if (c.enabledFlag && !c.enableHookRan && c.alive() && activeInHierarchy()) {
            c.enableHookRan = true;
            Scene::guarded("onEnable", c, [&] { c.onEnable(); });
        }
        c.queueStartIfDue();
    }
}

void GameObject::destroy(const std::shared_ptr<GameObject>& object) {
    if (!object || object->destroyed) {
        return;
    }
    object->markDestroyed();
    object->ownerScene->pendingObjects.push_back(object);
}

void GameObject::markDestroyed() {
    destroyed = true;
    for (const auto& child : objectTransform.children) {
        child->markDestroyed();
    }
}

void GameObject::teardownComponent(const std::shared_ptr<Component>& component) {
    Component& c = *component;
    if (c.tornDown) {
        return;
    }
    if (c.enableHookRan) {
        c.enableHookRan = false;
        Scene::guarded("onDisable", c, [&] { c.onDisable(); });
    }
    // A component that was never awake gets no onDestroy.
    if (c.awoken) {
        Scene::guarded("onDestroy", c, [&] { c.onDestroy(); });
    }
    // Comes after the hooks, so routines they start are stopped as well.
    c.routines.stopAll();
    c.tornDown = true;
    std::erase(componentList, component);
    ownerScene->forget(c);
}

void GameObject::teardown() {
    if (tornDown) {
        return;
    }
    tornDown = true;
    // Children first, then this object's components; the tree link goes last so hooks can
    // still walk up to their parents.
    for (const auto& child : std::vector(objectTransform.children)) {
        child->teardown();
    }
    for (const auto& component : std::vector(componentList)) {
        teardownComponent(component);
    }
    auto& siblings = objectTransform.siblings();
    // Erasing the sibling entry may release the last other reference, so this one keeps the object
    // valid for the line that clears parentLink.
    const auto self = shared_from_this();
    std::erase(siblings, self);
    objectTransform.parentLink = nullptr;
}

} // namespace engine
