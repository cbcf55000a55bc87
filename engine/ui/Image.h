#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class UIMesh;

// Shows a sprite (or a flat colour without one) stretched over its rect. Filled images show
// only a part, for health bars, countdown bars and cool-down covers.
class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left.
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fill; }
    // Clamped to 0..1.
    void setFillAmount(float amount);
    // Sizes the rect to the sprite's pixels at the canvas's reference pixels per unit.
    void SetNativeSize();

    void draw(Renderer& renderer, const RectGeometry& geometry, float alpha) override;
    // The triangles draw() would submit, for checks without a display.
    UIMesh buildMesh(const RectGeometry& geometry, float alpha) const;

private:
    void addRadial(UIMesh& mesh, const RectGeometry& geometry, Color colour) const;
    // The texture coordinates (v down) of a point given in 0..1 across the rect (v up).
    Vector2 uvAt(Vector2 p) const;
    Rect uvOf(const Rect& area) const;

    float fill = 1.0f;
};

} // namespace engine
