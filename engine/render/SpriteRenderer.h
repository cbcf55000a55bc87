#pragma once

#include "engine/math/Color.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

// Draws a sprite in its object's local x-y plane, the pivot at the object's origin, one world
// unit per pixelsPerUnit pixels. Under the top-down camera turn the object (90, 0, 0) so the
// sprite faces up with its top towards +z, as the camera itself is turned.
class SpriteRenderer final : public RenderComponent {
public:
    std::shared_ptr<Sprite> sprite;
    // Multiplies the sprite's pixels.
    Color color = Color::white();
    // Mirror the picture about the pivot.
    bool flipX = false;
    bool flipY = false;

    float boundingRadius() const override;

protected:
    void draw(WorldDrawContext& context) override;
};

} // namespace engine
