#pragma once

#include "engine/scene/FramePass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/StartQueue.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Holds the object tree and runs the frame phases over its components. Constructing a Scene
// makes it the current one (where GameObject::create puts objects) until it is destroyed;
// destroying it tears down every object it still holds.
class Scene final {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& current();
    static bool hasCurrent();

    const std::vector<std::shared_ptr<GameObject>>& rootObjects() const { return roots; }
    // Depth-first in root order; only objects active in the hierarchy unless asked otherwise.
    std::shared_ptr<GameObject> find(std::string_view name, bool includeInactive = false) const;
    std::size_t componentCount() const { return registry.size(); }

    // Frame phases, in the order the main loop calls them. Start hooks run only at the top of
    // update(), so a component made during any hook of a frame (a unit made in a logic step run
    // from an update) starts in the next frame, before that frame's first update.
    void update();
    void lateUpdate();
    // Tears down what was destroyed this frame (including what teardown itself destroys).
    void endOfFrame();

    // Destroys and tears down every object at once.
    void clear();
    // Destroys every top-level object that is not persistent, as a change of scene does.
    void unloadNonPersistent();
    void broadcastApplicationFocus(bool focused);
    void broadcastApplicationQuit();

    // Runs a component hook, logging whatever escapes it so one faulty component cannot stop
    // the frame.
    template <class Call>
    static void guarded(const char* hook, Component& component, Call&& call);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // Logs the exception being handled.
    static void reportFailure(const char* hook, const Component& component);
    // Lists a component the moment it is attached, giving it its creation order.
    void enlist(const std::shared_ptr<Component>& component);
    // Unlists a component as it is torn down.
    void forget(Component& component);
    void queueStart(const std::shared_ptr<Component>& component);
    void runStart(Component& component);
    // Every component in creation order, for the rare broadcasts.
    std::vector<std::shared_ptr<Component>> inCreationOrder() const;

    std::vector<std::shared_ptr<GameObject>> roots;
    // Every component not yet torn down, in no order; each knows its index here.
    std::vector<std::shared_ptr<Component>> registry;
    std::uint64_t nextOrder = 0;
    StartQueue starts;
    FramePass updaters{&Component::hasUpdate};
    FramePass lateUpdaters{&Component::hasLateUpdate};
    std::vector<std::shared_ptr<GameObject>> pendingObjects;
    std::vector<std::shared_ptr<Component>> pendingComponents;
    Scene* previous = nullptr;
};

template <class Call>
void Scene::guarded(const char* hook, Component& component, Call&& call) {
    try {
        call();
    } catch (...) {
        reportFailure(hook, component);
    }
}

} // namespace engine
