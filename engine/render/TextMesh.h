#pragma once

#include "engine/math/Color.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/TextAnchor.h"

#include <string>

namespace engine {

// One line of text in the world, in its object's local x-y plane like a sprite: a line of
// pixelSize pixels stands pixelSize / pixelsPerUnit world units tall. It is rasterised at the
// size it has on screen, rounded to a size step (engine/render/SizeSteps.h), and drawn at that
// size, so it stays sharp at any zoom without a new raster every frame of a zoom.
class TextMesh final : public RenderComponent {
public:
    std::string text;
    int pixelSize = 24;
    float pixelsPerUnit = 100.0f;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;

    // Without rasterising: a line is at most one pixelSize wide per byte of its text.
    float boundingRadius() const override;

protected:
    void draw(WorldDrawContext& context) override;
};

} // namespace engine
