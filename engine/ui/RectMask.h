#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the drawing and the pointer hits of its object's subtree to its rect (the bounding box
// of the rect in the window): the viewport of a scrolling list.
class RectMask final : public Component {};

} // namespace engine
