#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectGeometry.h"

namespace engine {

class Canvas;
class Renderer;

// Base of everything a canvas draws: a colour (with alpha) and whether the pointer can hit it.
// UISystem calls draw() in hierarchy order with the rect's geometry and the alpha of the canvas
// groups above it.
class Graphic : public Component {
public:
    Color color = Color::white();
    // When false the pointer passes through to whatever lies beneath.
    bool raycastTarget = true;
    // Multiplies the colour; the control that owns this graphic sets it for its state.
    Color stateTint = Color::white();

    virtual void draw(Renderer& renderer, const RectGeometry& geometry, float alpha) = 0;

protected:
    void awake() override;
    // The canvas this graphic is under, or null.
    Canvas* canvas() const;
    // Colour with the groups' alpha applied.
    Color tinted(float alpha) const {
        return Color(color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
                     color.a * stateTint.a * alpha);
    }
};

} // namespace engine
