#pragma once

#include "engine/scene/GameObject.h"

#include <functional>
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
    static void guarded(const char* hook, Component& component, const std::function<void()>& call);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void forEachLive(const std::function<void(Component&)>& call);
    void runPendingStarts();

    std::vector<std::shared_ptr<GameObject>> roots;
    std::vector<std::shared_ptr<Component>> registry; // creation order = update order
    std::vector<std::shared_ptr<GameObject>> pendingObjects;
    std::vector<std::shared_ptr<Component>> pendingComponents;
    Scene* previous = nullptr;
};

} // namespace engine
