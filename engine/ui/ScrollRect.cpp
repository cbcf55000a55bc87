/*
 * Turns drags, wheel steps and normalized positions into one thing: an offset handed to
 * moveContent, which clamps it, shifts the content's anchored position and reports the change. The
 * view and the content are compared as boxes in the viewport's space, measured afresh through
 * bounds() for each operation. A drag keeps its state between OnBeginDrag and OnEndDrag, while
 * applyLayout re-clamps when the recorded layout inputs no longer match. If the content or a view
 * rect is missing, moves do nothing.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

float axisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

void setAxisOf(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

Vector2 minOf(const Rect& r) {
    return {r.xMin(), r.yMin()};
}

Vector2 maxOf(const Rect& r) {
    return {r.xMax(), r.yMax()};
}

} // namespace

std::shared_ptr<RectTransform> ScrollRect::viewRect() const {
    if (auto view = viewport.lock()) {
        return view;
    }
    return getComponent<RectTransform>();
}

// The content's corners go through the inverse of the view's toScreen, so both rects share one
// space and can be compared edge by edge. The box is grown over all the corners, so their order
// doesn't matter.
std::optional<ScrollRect::Bounds> ScrollRect::bounds() const {
    const auto view = viewRect();
    const auto inner = content.lock();
    if (!view || !inner) {
        return std::nullopt;
    }
    const Affine2 toView = view->geometry().toScreen.inverse();
    const auto corners = inner->getWorldCorners();
    Vector2 lo = toView.apply(corners[0]);
    Vector2 hi = lo;
    for (const Vector2& c : corners) {
        lo = Vector2::Min(lo, toView.apply(c));
        hi = Vector2::Max(hi, toView.apply(c));
    }
    return Bounds{view->rect(), Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y)};
}

Vector2 ScrollRect::normalizedPosition() const {
    const auto b = bounds();
    // An axis with nothing hidden keeps this default, left and top, which is where clampOffset
    // rests short content.
    Vector2 result(0, 1);
    if (!b) {
        return result;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = axisOf(b->content.size(), axis) - axisOf(b->view.size(), axis);
        // With the view at 0 to 100 and the content at -50 to 250, 200 units are hidden and the
        // position is (0 + 50) / 200 = 0.25. The test also keeps the division away from zero.
        if (hidden > 0) {
            setAxisOf(result, axis,
                      (axisOf(minOf(b->view), axis) - axisOf(minOf(b->content), axis)) / hidden);
        }
    }
    return result;
}

void ScrollRect::setNormalizedPosition(Vector2 value) {
    setAxis(0, value.x);
    setAxis(1, value.y);
}

void ScrollRect::setHorizontalNormalizedPosition(float value) {
    setAxis(0, value);
}

void ScrollRect::setVerticalNormalizedPosition(float value) {
    setAxis(1, value);
}

void ScrollRect::setAxis(int axis, float value) {
    const auto b = bounds();
    if (!b) {
        return;
    }
    // The inverse of normalizedPosition. For a view at 0 to 100, content 300 long and a value of
    // 0.25, the content's low edge should lie at 0 - 0.25 * 200 = -50; the delta is what separates
    // it from there now.
    const float hidden = axisOf(b->content.size(), axis) - axisOf(b->view.size(), axis);
    const float wanted =
        axisOf(minOf(b->view), axis) - std::clamp(value, 0.0f, 1.0f) * std::max(hidden, 0.0f);
    Vector2 delta;
    setAxisOf(delta, axis, wanted - axisOf(minOf(b->content), axis));
    moveContent(delta);
}

// The shift that brings the content back to the view's edges. Content at 10 to 310 over a view at
// 0 to 100 leaves a gap at the low side and gets -10. A switched-off axis gets no shift.
Vector2 ScrollRect::clampOffset(const Bounds& b) const {
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) {
            continue;
        }
        const float viewMin = axisOf(minOf(b.view), axis);
        const float viewMax = axisOf(maxOf(b.view), axis);
        const float contentMin = axisOf(minOf(b.content), axis);
        const float contentMax = axisOf(maxOf(b.content), axis);
        float shift = 0;
        if (contentMax - contentMin <= viewMax - viewMin) {
            // Short content rests at the start: the left edge, or the top.
            shift = axis == 0 ? viewMin - contentMin : viewMax - contentMax;
        } else if (contentMin > viewMin) {
            shift = viewMin - contentMin;
        } else if (contentMax < viewMax) {
            shift = viewMax - contentMax;
        }
        setAxisOf(offset, axis, shift);
    }
    return offset;
}

void ScrollRect::moveContent(Vector2 delta) {
    const auto inner = content.lock();
    const auto before = bounds();
    if (!inner || !before) {
        return;
    }
    const Vector2 start = normalizedPosition();
    Rect moved = before->content;
    moved.x += delta.x;
    moved.y += delta.y;
    // Clamping is worked out on the moved copy before anything is applied, so the content is set
    // once, at its final place. The sum is in viewport units but added to an anchored position,
    // which is why the content must be unscaled and unrotated.
    const Vector2 total = delta + clampOffset({before->view, moved});
    if (total == Vector2()) {
        return;
    }
    inner->setAnchoredPosition(inner->anchoredPosition() + total);
    const Vector2 now = normalizedPosition();
    // Listeners hear only of a changed normalized position: short content can be shifted to its
    // resting place without a call.
    if (now != start) {
        onValueChanged.invoke(now);
    }
}

ScrollRect::LayoutInputs ScrollRect::layoutInputs() const {
    LayoutInputs in;
    in.horizontal = horizontal;
    in.vertical = vertical;
    if (const auto view = viewRect()) {
        in.view = view.get();
        in.viewRevision = view->revision();
        in.viewSize = view->rect().size();
    }
    if (const auto inner = content.lock()) {
        in.content = inner.get();
        in.contentRevision = inner->revision();
        in.contentSize = inner->rect().size();
    }
    return in;
}

void ScrollRect::applyLayout() {
    if (clampedFor && *clampedFor == layoutInputs()) {
        return;
    }
    moveContent({});
    // Read again after the move, since the move may itself change the content's revision; the
    // inputs from before it could make the next call clamp again for nothing.
    clampedFor = layoutInputs();
}

bool ScrollRect::pointerInView(Vector2 screen, Vector2& local) const {
    const auto view = viewRect();
    return view && RectTransform::ScreenPointToLocalPointInRectangle(*view, screen, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    const auto inner = content.lock();
    // From the press, not from where the threshold was crossed, so the content stays under the finger.
    dragging = data.button == 1 && inner && pointerInView(data.pressPosition, dragStart);
    if (dragging) {
        contentStart = inner->anchoredPosition();
    }
}

void ScrollRect::OnDrag(PointerEventData& data) {
    const auto inner = content.lock();
    Vector2 local;
    if (!dragging || !inner || !pointerInView(data.position, local)) {
        return;
    }
    // Measured from the start of the drag rather than added up per event, so movement lost to
    // clamping isn't carried along: the content follows again once the pointer comes back into
    // range.
    Vector2 wanted = contentStart + (local - dragStart);
    if (!horizontal) {
        wanted.x = inner->anchoredPosition().x;
    }
    if (!vertical) {
        wanted.y = inner->anchoredPosition().y;
    }
    moveContent(wanted - inner->anchoredPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    Vector2 steps = data.scrollDelta;
    // A list that only scrolls sideways takes the ordinary wheel as sideways too.
    if (horizontal && !vertical) {
        // A wheel step of (0, -1) becomes (1, 0) here, and at a sensitivity of 30 moves the
        // content 30 units to the left.
        steps = Vector2(steps.x - steps.y, 0);
    }
    Vector2 delta(-steps.x * scrollSensitivity, -steps.y * scrollSensitivity);
    if (!horizontal) {
        delta.x = 0;
    }
    if (!vertical) {
        delta.y = 0;
    }
    moveContent(delta);
}

} // namespace engine
