#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class ObjectTemplate;
}

namespace flow {

// Scatters copies of decoration templates over the ground around its object, keeping them out
// of an inner rectangle (where the map is). Rectangles are on the ground: x and z (Rect's y),
// width and depth, in the object's own space. Draws from the engine's stream: it is cosmetic.
class RandomLayout final : public engine::Component {
public:
    // Each copy is one of these, drawn at random; null entries are never drawn.
    std::vector<std::shared_ptr<const engine::ObjectTemplate>> tmp;
    // Kept clear: a point drawn inside is pushed out.
    engine::Rect minRect;
    // Where the points are drawn.
    engine::Rect maxRect;
    std::int32_t num = 0;

    // Replaces the children with `num` fresh copies. With no template it changes nothing.
    void run();
    // Destroys every child now (they leave the tree at the end of the frame).
    void clear();
};

} // namespace flow
