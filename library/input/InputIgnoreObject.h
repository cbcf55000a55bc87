#pragma once

#include "engine/scene/Component.h"

namespace library {

// Marks a UI object as see-through for InputControl: pointers over it still reach the gesture
// recognisers. Registers its object when it starts.
class InputIgnoreObject final : public engine::Component {
protected:
    void start() override;
};

} // namespace library
