#pragma once

#include "engine/scene/Component.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

// Alive, active and enabled, on an object of `scene`.
inline bool isLiveIn(const Component& component, const Scene& scene) {
    return component.alive() && component.isActiveAndEnabled() && component.gameObject().scene() == &scene;
}

// Every live instance of T in creation order, for systems that visit all cameras, canvases,
// renderers or colliders without walking the object tree. T registers in its constructor and
// leaves in its destructor, so the list never holds a dangling pointer; a destroyed component
// lives on while a handle holds it, which forEachLive filters out.
template <class T>
class InstanceRegistry final {
public:
    static void add(T* instance) { list().push_back(instance); }
    static void remove(T* instance) { std::erase(list(), instance); }
    static const std::vector<T*>& all() { return list(); }

    // Calls `visit(T&)` for each instance that is alive, active and enabled in `scene`, in
    // creation order; a visit that returns false stops the walk. Instances created during the
    // walk are not visited.
    template <class Visit>
    static void forEachLive(const Scene& scene, Visit&& visit) {
        const auto& instances = list();
        const std::size_t count = instances.size();
        for (std::size_t i = 0; i < count && i < instances.size(); ++i) {
            T* instance = instances[i];
            if (!isLiveIn(*instance, scene)) {
                continue;
            }
            if constexpr (std::is_same_v<decltype(visit(*instance)), bool>) {
                if (!visit(*instance)) {
                    return;
                }
            } else {
                visit(*instance);
            }
        }
    }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> instances;
        return instances;
    }
};

} // namespace engine
