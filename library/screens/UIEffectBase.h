#pragma once

#include "engine/core/Routine.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace library {

// An opening and closing transition of a screen, registered with UIManager by name. The base
// grows the screen from nothing over half a second and closes without effect.
class UIEffectBase {
public:
    virtual ~UIEffectBase() = default;

    // Ends once the screen has reached its full size.
    virtual engine::Routine openEffect(std::shared_ptr<engine::GameObject> obj);
    // Ends one frame later.
    virtual engine::Routine closeEffect(std::shared_ptr<engine::GameObject> obj);
};

} // namespace library
