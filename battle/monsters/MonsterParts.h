#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>

namespace battle {

// The component T of the part at `path` below `owner`'s object, or the first T on or below the
// object for an empty path; empty when the template has no such part.
template <class T>
std::weak_ptr<T> monsterPart(const engine::Component& owner, const std::string& path) {
    if (path.empty()) {
        return owner.gameObject().getComponentInChildren<T>(true);
    }
    if (engine::Transform* found = owner.transform().find(path)) {
        return found->gameObject().getComponent<T>();
    }
    return {};
}

// The object at `path` below `owner`'s object; empty for an empty path or when none lies there.
inline std::weak_ptr<engine::GameObject> monsterPartObject(const engine::Component& owner,
                                                           const std::string& path) {
    if (path.empty()) {
        return {};
    }
    if (engine::Transform* found = owner.transform().find(path)) {
        return found->gameObject().shared_from_this();
    }
    return {};
}

} // namespace battle
