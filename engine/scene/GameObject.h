#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// An object of the scene: a name, an active flag, a tag and layer, a Transform and components.
// Always held by shared_ptr. destroy() takes effect at the end of the frame, but from the call
// on the object tests as absent (alive() false); holders may still read its fields.
class GameObject final : public std::enable_shared_from_this<GameObject> {
public:
    // Created at the top of the current scene.
    static std::shared_ptr<GameObject> create(std::string name = "GameObject", bool active = true);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return objectName; }
    void setName(std::string name) { objectName = std::move(name); }
    const std::string& tag() const { return objectTag; }
    void setTag(std::string tag) { objectTag = std::move(tag); }
    int layer() const { return objectLayer; }
    void setLayer(int layer) { objectLayer = layer; }

    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    bool alive() const { return !destroyed; }
    // Marks this object and its children destroyed; teardown runs at the end of the frame.
    static void destroy(const std::shared_ptr<GameObject>& object);
    // Kept across scene changes (only top-level objects).
    void setPersistent(bool persistent) { persistentFlag = persistent; }
    bool persistent() const { return persistentFlag; }

    Transform& transform() { return objectTransform; }
    const Transform& transform() const { return objectTransform; }
    Scene* scene() const { return ownerScene; }

    // Adds a component; its creation and enable hooks run before this returns when the object
    // is active in the hierarchy, otherwise at its first activation. A destroyed object takes
    // none: the call logs and returns the component detached (never listed, updated or drawn,
    // no hook run, alive() false), so a caller that fills its fields needs no test.
    template <class T, class... Args>
    std::shared_ptr<T> addComponent(Args&&... args);

    // Lookups skip destroyed components; T may be an interface the component implements.
    template <class T>
    std::shared_ptr<T> getComponent() const;
    template <class T>
    std::vector<std::shared_ptr<T>> getComponents() const;
    template <class T>
    std::shared_ptr<T> getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<std::shared_ptr<T>> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    std::shared_ptr<T> getComponentInParent() const;

    const std::vector<std::shared_ptr<Component>>& components() const { return componentList; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    GameObject(Scene& scene, std::string name, bool active);
    void attach(const std::shared_ptr<Component>& component);
    // Runs the enable or disable hooks for a change of activeInHierarchy, down the tree.
    void propagateActivation(bool nowActive);
    void markDestroyed();
    void teardown();
    void teardownComponent(const std::shared_ptr<Component>& component);

    Scene* ownerScene;
    std::string objectName;
    std::string objectTag = "Untagged";
    int objectLayer = 0;
    bool activeFlag;
    bool destroyed = false;
    bool tornDown = false;
    bool persistentFlag = false;
    Transform objectTransform{*this};
    std::vector<std::shared_ptr<Component>> componentList;
};

template <class T, class... Args>
std::shared_ptr<T> GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    attach(component);
    return component;
}

template <class T>
std::shared_ptr<T> GameObject::getComponent() const {
    for (const auto& c : componentList) {
        if (c->alive()) {
            if (auto typed = std::dynamic_pointer_cast<T>(c)) {
                return typed;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> GameObject::getComponents() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& c : componentList) {
        if (c->alive()) {
            if (auto typed = std::dynamic_pointer_cast<T>(c)) {
                found.push_back(std::move(typed));
            }
        }
    }
    return found;
}

template <class T>
std::shared_ptr<T> GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (auto own = getComponent<T>()) {
        return own;
    }
    for (const auto& child : objectTransform.children) {
        if (auto found = child->getComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<std::shared_ptr<T>> found;
    if (!includeInactive && !activeInHierarchy()) {
        return found;
    }
    found = getComponents<T>();
    for (const auto& child : objectTransform.children) {
        auto more = child->getComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T>
std::shared_ptr<T> GameObject::getComponentInParent() const {
    for (const Transform* t = &objectTransform; t != nullptr; t = t->parent()) {
        if (auto found = t->gameObject().getComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

inline Transform& Component::transform() const {
    return owner->transform();
}

inline bool Component::alive() const {
    return !destroyed && owner && owner->alive();
}

inline bool Component::isActiveAndEnabled() const {
    return enabledFlag && owner && owner->activeInHierarchy();
}

template <class T>
std::shared_ptr<T> Component::getComponent() const {
    return owner->getComponent<T>();
}

} // namespace engine
