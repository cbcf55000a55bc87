#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderVertex.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace engine {

// A polyline through world-space points, drawn as a band of constant width facing the camera
// with mitred joints: element links, beams and range rings. A sprite, when given, is stretched
// once along the band from the first point to the last, as it stands for a band drawn from left
// to right on the screen (its top row along the band's left side), and tinted by the colour.
class LineRenderer final : public RenderComponent {
public:
    std::vector<Vector3> positions;
    float width = 0.1f; // world units
    Color color = Color::white();
    // None draws the colour alone.
    std::shared_ptr<Sprite> sprite;
    // Joins the last point back to the first.
    bool loop = false;

    // The middle of the points (the object's position without any).
    Vector3 sortingPoint() const override;
    float boundingRadius() const override;

protected:
    void draw(WorldDrawContext& context) override;

private:
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
};

} // namespace engine
