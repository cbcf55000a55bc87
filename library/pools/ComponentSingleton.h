#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <string>

namespace library {

// The single instance of a component type T (deriving from ComponentSingleton<T>) on a scene
// object that survives scene changes. A second T added later removes its own object when it
// wakes. Main thread only.
template <class T>
class ComponentSingleton : public engine::Component {
public:
    // The live instance: the first active T in the scene, or a new one on a new object named
    // `objectName` (platform callbacks address some of these objects by name).
    static T& Instance(const std::string& objectName = "");

protected:
    // A subclass that overrides this calls it first.
    void awake() override;

private:
    static std::shared_ptr<T>& slot() {
        static std::shared_ptr<T> instance;
        return instance;
    }
    static bool live() { return slot() && slot()->alive(); }
};

template <class T>
T& ComponentSingleton<T>::Instance(const std::string& objectName) {
    if (!live()) {
        slot().reset();
        for (const auto& root : engine::Scene::current().rootObjects()) {
            if (auto found = root->alive() ? root->template getComponentInChildren<T>() : nullptr) {
                slot() = std::move(found);
                break;
            }
        }
    }
    if (!live()) {
        // Its awake stores it in the slot.
        engine::GameObject::create(objectName)->template addComponent<T>();
    }
    return *slot();
}

template <class T>
void ComponentSingleton<T>::awake() {
    gameObject().setPersistent(true);
    if (live() && slot().get() != this) {
        engine::GameObject::destroy(gameObjectPtr());
        return;
    }
    slot() = std::static_pointer_cast<T>(shared_from_this());
}

} // namespace library
