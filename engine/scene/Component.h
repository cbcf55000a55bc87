#pragma once

#include "engine/core/RoutineHost.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a GameObject. Hook order: awake and onEnable during addComponent (or at
// the first activation of an inactive object), start before the first update, then update and
// lateUpdate each frame; onDisable when deactivated; onDestroy at end-of-frame teardown.
// A component keeps its object alive, so gameObject() stays readable after destruction.
// The scene calls update and lateUpdate only on components whose class overrides them.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner; }
    std::shared_ptr<GameObject> gameObjectPtr() const { return owner; }
    Transform& transform() const;

    // False once this component or its object was destroyed.
    bool alive() const;
    bool enabled() const { return enabledFlag; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Deferred to the end of the frame; alive() is false from this call on.
    static void destroy(const std::shared_ptr<Component>& component);
    // Runs the start hook now when it is still due (alive, active and enabled, not started), so
    // a unit made inside a logic step is set up before its first step however many steps the
    // frame holds; the frame's own pass then skips it.
    void startNow();

    template <class T>
    std::shared_ptr<T> getComponent() const;

    // Routines hosted here stop when the component is destroyed and pause while its object is
    // inactive.
    RoutineHandle startRoutine(Routine routine) { return routines.start(std::move(routine)); }
    void stopRoutine(const RoutineHandle& handle) { routines.stop(handle); }
    void stopAllRoutines() { routines.stopAll(); }

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;

    // Private, so no override can call them: their running tells the scene that the class has
    // no such hook, and it stops calling it.
    virtual void update();
    virtual void lateUpdate();
    // Queues the start hook when it became due (alive, active and enabled, not started).
    void queueStartIfDue();

    std::shared_ptr<GameObject> owner;
    RoutineHost routines;
    // Creation order within the scene, which is also the order of the frame's passes.
    std::uint64_t order = 0;
    // This component's place in the scene's list of every component.
    std::size_t registryIndex = 0;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    bool enabledFlag = true;
    bool destroyed = false;
    bool awoken = false;
    bool started = false;
    bool enableHookRan = false;
    bool tornDown = false;
};

} // namespace engine

// GameObject.h defines the templates above that need the full GameObject.
#include "engine/scene/GameObject.h"
