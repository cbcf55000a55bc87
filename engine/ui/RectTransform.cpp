/*
 * Works out where a UI rect lies from its anchors, pivot, position and size delta. Nothing is
 * cached: geometry() climbs to the top of the tree and childGeometry() adds one level at a time on
 * the way back, so rect() and the hit tests follow the current values of the ancestors, at a cost
 * that grows with depth.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

Vector2 RectTransform::offsetMin() const {
    return position - delta * pivotPoint;
}

Vector2 RectTransform::offsetMax() const {
    return position + delta * (Vector2::one() - pivotPoint);
}

void RectTransform::setOffsetMin(Vector2 v) {
    // Read before delta changes, because the corner to keep is computed from it. On a default
    // rect, an offsetMin of (-100, -50) keeps (50, 50), so delta becomes (150, 100) and position
    // (-25, 0).
    const Vector2 max = offsetMax();
    change(delta, max - v);
    change(position, v + delta * pivotPoint);
}

void RectTransform::setOffsetMax(Vector2 v) {
    const Vector2 min = offsetMin();
    change(delta, v - min);
    change(position, min + delta * pivotPoint);
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent != nullptr ? parent->rect().size() : Canvas::screenSize();
    Vector2 sized = delta;
    if (axis == Axis::Horizontal) {
        // Takes off what the anchors already contribute: in a parent 400 wide with anchors 0 and
        // 1, a size of 300 needs a delta of -100.
        sized.x = size - parentSize.x * (maxAnchor.x - minAnchor.x);
    } else {
        sized.y = size - parentSize.y * (maxAnchor.y - minAnchor.y);
    }
    change(delta, sized);
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().getComponent<RectTransform>().get() : nullptr;
}

RectGeometry RectTransform::geometry() const {
    // The parent is checked first, so a canvas nested under another rect is placed like an
    // ordinary child.
    if (const RectTransform* parent = parentRect()) {
        return childGeometry(parent->geometry(), *this);
    }
    if (const auto canvas = getComponent<Canvas>()) {
        return canvas->rootGeometry();
    }
    // A UI tree without a canvas lays out in the window at one pixel per unit.
    const Vector2 screen = Canvas::screenSize();
    // Negates y and adds the screen height, since window pixels run down while canvas units run
    // up.
    const RectGeometry window{Affine2{1, 0, 0, -1, 0, screen.y}, Rect({0, 0}, screen)};
    return childGeometry(window, *this);
}

RectGeometry RectTransform::childGeometry(const RectGeometry& parent, const RectTransform& child) {
    const Rect& p = parent.rect;
    const Vector2 size = (child.maxAnchor - child.minAnchor) * p.size() + child.delta;
    const Vector2 anchorMinAt = p.position() + child.minAnchor * p.size();
    const Vector2 anchorMaxAt = p.position() + child.maxAnchor * p.size();
    // anchoredPosition counts from the point between the anchors that the pivot picks.
    const Vector2 reference = anchorMinAt + (anchorMaxAt - anchorMinAt) * child.pivotPoint;
    const Transform& t = child.transform();
    const Vector3 scale = t.localScale();
    // Applied from right to left: scale, rotate, then move. The rect's own origin is its pivot, so
    // scaling and turning happen around the pivot, and the size returned below stays unscaled.
    const Affine2 local = Affine2::translation(reference + child.position) *
                          Affine2::rotation(t.localEulerAngles().z) * Affine2::scale({scale.x, scale.y});
    return {parent.toScreen * local, Rect(-child.pivotPoint * size, size)};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                       Vector2& local) {
    const Affine2 toScreen = rect.geometry().toScreen;
    // The determinant is near zero when an axis is scaled to nothing, and then the map has no
    // usable inverse; local is left untouched.
    if (std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) < 1e-12f) {
        return false;
    }
    local = toScreen.inverse().apply(screen);
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
    Vector2 local;
    // Testing in the rect's own space gives exact hits on rotated rects, unlike a bounding box in
    // the window.
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.rect().Contains(local);
}

RectTransform& requireRectTransform(GameObject& object) {
    if (auto existing = object.getComponent<RectTransform>()) {
        return *existing;
    }
    return *object.addComponent<RectTransform>();
}

} // namespace engine
