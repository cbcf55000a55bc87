#pragma once

#include "engine/scene/GameObject.h"

#include <memory>

namespace library {

// The live component kept in `slot`, made on a new scene object named `name` when there is none
// yet or when its object was destroyed (a scene change, a test's fresh scene). Main thread only.
template <class T>
T& hostObject(std::shared_ptr<T>& slot, const char* name, bool persistent) {
    if (!slot || !slot->alive()) {
        auto object = engine::GameObject::create(name);
        object->setPersistent(persistent);
        slot = object->template addComponent<T>();
    }
    return *slot;
}

} // namespace library
