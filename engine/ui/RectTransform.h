#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectGeometry.h"

#include <array>
#include <cstdint>

namespace engine {

// A UI object's rectangle, laid out in its parent's rectangle. The anchors (0..1 of the parent)
// give the reference point and how the size follows the parent; anchoredPosition places the
// pivot from that point and sizeDelta adds to the anchored size. Units are canvas units with y
// up; the object's Transform adds its local scale (x, y) and z rotation around the pivot.
// Layout is computed on demand from the canvas, so it works without a display. Every change of
// the rect's own values counts in revision(), by which layout controllers tell whether what
// they placed has moved since.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin() const { return minAnchor; }
    void setAnchorMin(Vector2 v) { change(minAnchor, v); }
    Vector2 anchorMax() const { return maxAnchor; }
    void setAnchorMax(Vector2 v) { change(maxAnchor, v); }
    Vector2 pivot() const { return pivotPoint; }
    void setPivot(Vector2 v) { change(pivotPoint, v); }
    Vector2 anchoredPosition() const { return position; }
    void setAnchoredPosition(Vector2 v) { change(position, v); }
    Vector2 sizeDelta() const { return delta; }
    void setSizeDelta(Vector2 v) { change(delta, v); }
    // Sets both anchors at once, as most code does.
    void setAnchors(Vector2 min, Vector2 max) {
        change(minAnchor, min);
        change(maxAnchor, max);
    }
    // Goes up by one with every change of the anchors, pivot, position or size delta.
    std::uint64_t revision() const { return changes; }

    // The lower-left and upper-right corners relative to their anchors; setting one keeps the other.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);
    // Sets the size along one axis whatever the anchors' spread.
    void setSizeWithCurrentAnchors(Axis axis, float size);

    // The rect in its own space: (-pivot * size, size).
    Rect rect() const { return geometry().rect; }
    RectGeometry geometry() const;
    // Window-pixel corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> getWorldCorners() const { return geometry().corners(); }
    // The pivot in window pixels.
    Vector2 screenPosition() const { return geometry().toScreen.apply({}); }

    // The geometry of `child` placed in a parent of geometry `parent`.
    static RectGeometry childGeometry(const RectGeometry& parent, const RectTransform& child);
    // The RectTransform of the parent object, or null at the top of a UI tree.
    RectTransform* parentRect() const;

    // `screen` (window pixels) in `rect`'s own space; false when the rect is scaled to nothing.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen);

private:
    void change(Vector2& field, Vector2 value) {
        if (!(field == value)) {
            field = value;
            ++changes;
        }
    }

    Vector2 minAnchor{0.5f, 0.5f};
    Vector2 maxAnchor{0.5f, 0.5f};
    Vector2 pivotPoint{0.5f, 0.5f};
    Vector2 position;
    Vector2 delta{100.0f, 100.0f};
    std::uint64_t changes = 0;
};

// The RectTransform of `object`, added when it has none yet.
RectTransform& requireRectTransform(GameObject& object);

} // namespace engine
