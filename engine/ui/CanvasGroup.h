#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Settings for a whole UI subtree: its alpha multiplies every graphic below, interactable off
// disables every control below, and blocksRaycasts off lets the pointer through all of it.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace engine
