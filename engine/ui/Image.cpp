/*
 * Turns a sprite or a flat colour into triangles over a rect and submits them. draw() fetches the
 * texture and leaves the shape to buildMesh(), which emits one quad for whole or straight-cut
 * images and hands radial fills to addRadial(). Shapes are worked out in 0..1 across the rect with
 * v up, and uvOf() turns the same numbers into texture coordinates with v down, so a partial fill
 * crops the sprite instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Where a ray from the centre at `degrees` leaves the unit square, in 0..1 coordinates. The
// square is the rect's normalised space, so the corners sit at 45 degrees whatever the aspect.
Vector2 squareEdgeAt(float degrees) {
    const float r = degrees * Mathf::kDeg2Rad;
    const Vector2 dir(std::cos(r), std::sin(r));
    // Scales the ray until its larger component is 0.5 from the centre. At 0 degrees reach is 0.5
    // and the result (1, 0.5); at 45 degrees both components are about 0.707, so reach is about
    // 0.707 and the result is the corner (1, 1).
    const float reach = 0.5f / std::max(std::fabs(dir.x), std::fabs(dir.y));
    return Vector2(0.5f, 0.5f) + dir * reach;
}

} // namespace

void Image::setFillAmount(float amount) {
    fill = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!sprite) {
        return;
    }
    const Canvas* c = canvas();
    // With 100 reference pixels per unit and a sprite of 50, the factor is 2 and a 64-pixel-wide
    // sprite becomes 128 units wide.
    const float unitsPerPixel = (c != nullptr ? c->referencePixelsPerUnit : 100.0f) / sprite->pixelsPerUnit();
    RectTransform& rt = requireRectTransform(gameObject());
    // Merged anchors add nothing to the size, so the size delta below is the whole size.
    rt.setAnchorMax(rt.anchorMin());
    rt.setSizeDelta(sprite->rect().size() * unitsPerPixel);
}

void Image::draw(Renderer& renderer, const RectGeometry& geometry, float alpha) {
    const UIMesh mesh = buildMesh(geometry, alpha);
    std::shared_ptr<Texture> texture;
    if (sprite && sprite->texture()) {
        texture = sprite->texture()->gpuTexture(renderer);
    }
    mesh.draw(renderer, texture.get());
}

UIMesh Image::buildMesh(const RectGeometry& geometry, float alpha) const {
    UIMesh mesh;
    const Color colour = tinted(alpha);
    // A full fill takes the plain quad whatever the method, so the radial fan is left with partial
    // turns.
    if (type == Type::Simple || fill >= 1.0f) {
        mesh.addQuad(geometry, Rect(0, 0, 1, 1), uvOf(Rect(0, 0, 1, 1)), colour);
        return mesh;
    }
    if (fill <= 0.0f) {
        return mesh;
    }
    Rect area(0, 0, 1, 1);
    switch (fillMethod) {
    case FillMethod::Horizontal:
        area = fillOrigin == 1 ? Rect(1 - fill, 0, fill, 1) : Rect(0, 0, fill, 1);
        break;
    case FillMethod::Vertical:
        area = fillOrigin == 1 ? Rect(0, 1 - fill, 1, fill) : Rect(0, 0, 1, fill);
        break;
    case FillMethod::Radial360:
        addRadial(mesh, geometry, colour);
        return mesh;
    }
    mesh.addQuad(geometry, area, uvOf(area), colour);
    return mesh;
}

void Image::addRadial(UIMesh& mesh, const RectGeometry& geometry, Color colour) const {
    static constexpr float kOriginAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kOriginAngles[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counter-clockwise because v points up, hence the negative sweep for clockwise.
    const float sweep = 360.0f * fill * (fillClockwise ? -1.0f : 1.0f);
    // The fan's rim: the start and end rays plus every square corner swept in between.
    std::vector<float> rim{start};
    const float step = fillClockwise ? -90.0f : 90.0f;
    // Corners lie 45 degrees from each origin and then every 90. Half a clockwise turn from the
    // bottom starts at -90, passes corners at -135 and -225 and ends at -270: four rim points,
    // three triangles. The strict comparison keeps a corner that is itself the end ray from being
    // added twice.
    float corner = start + (fillClockwise ? -45.0f : 45.0f);
    while (std::fabs(corner - start) < std::fabs(sweep)) {
        rim.push_back(corner);
        corner += step;
    }
    rim.push_back(start + sweep);
    auto vertexAt = [&](Vector2 p) {
        return mesh.addVertex(geometry.screenAt(p), colour, uvAt(p));
    };
    const int centre = vertexAt({0.5f, 0.5f});
    int previous = vertexAt(squareEdgeAt(rim.front()));
    for (std::size_t i = 1; i < rim.size(); ++i) {
        const int next = vertexAt(squareEdgeAt(rim[i]));
        mesh.addTriangle(centre, previous, next);
        previous = next;
    }
}

Vector2 Image::uvAt(Vector2 p) const {
    const Rect u = uvOf(Rect(0, 0, 1, 1));
    return {u.x + p.x * u.width, u.y + (1 - p.y) * u.height};
}

Rect Image::uvOf(const Rect& area) const {
    // Without a usable texture the area is only flipped to v down, which also avoids dividing by a
    // zero size.
    if (!sprite || !sprite->texture() || sprite->texture()->width() <= 0 ||
        sprite->texture()->height() <= 0) {
        return Rect(area.x, 1 - area.y - area.height, area.width, area.height);
    }
    const float tw = static_cast<float>(sprite->texture()->width());
    const float th = static_cast<float>(sprite->texture()->height());
    const Rect s = sprite->rect();
    // The sprite's rect is y down from the texture's top, the area y up from the rect's bottom.
    return {(s.x + area.x * s.width) / tw, (s.y + (1 - area.y - area.height) * s.height) / th,
            area.width * s.width / tw, area.height * s.height / th};
}

} // namespace engine
