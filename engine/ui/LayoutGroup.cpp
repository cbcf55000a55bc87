/*
 * Places a group's active children, and does so again only when an input changed. applyLayout()
 * gathers the children, compares a snapshot of the inputs with the one kept from the last pass and
 * calls the subclass's layoutChildren() if they differ. The linear layout measures all children,
 * aligns them as one block, then moves a cursor along the axis and hands each child to place().
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

float share(TextAnchor a, bool horizontal) {
    // Relies on TextAnchor running row by row with three columns: index 5 is column 2 and row 1,
    // so its share is 1 horizontally and 0.5 vertically.
    const int index = static_cast<int>(a);
    return static_cast<float>(horizontal ? index % 3 : index / 3) * 0.5f;
}

void appendRectChildren(const Transform& t, std::vector<std::shared_ptr<RectTransform>>& out) {
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        const auto child = t.childObject(i);
        if (child->activeSelf() && child->alive()) {
            // Children without a RectTransform are left out and take up neither room nor spacing.
            if (auto rect = child->getComponent<RectTransform>()) {
                out.push_back(std::move(rect));
            }
        }
    }
}

} // namespace

void LayoutGroup::awake() {
    requireRectTransform(gameObject());
}

std::vector<std::shared_ptr<RectTransform>> LayoutGroup::rectChildren() const {
    std::vector<std::shared_ptr<RectTransform>> children;
    appendRectChildren(transform(), children);
    return children;
}

void LayoutGroup::gatherChildren() {
    current.clear();
    appendRectChildren(transform(), current);
}

LayoutGroup::Inputs LayoutGroup::inputs() const {
    Inputs in;
    in.size = requireRectTransform(gameObject()).rect().size();
    in.own = {padding.left, padding.right, padding.top, padding.bottom, static_cast<float>(childAlignment)};
    in.settings = settings();
    in.children.reserve(current.size());
    for (const auto& child : current) {
        // The pointer shows additions, removals and reordering; the revision shows changes to a
        // child that stayed.
        in.children.emplace_back(child.get(), child->revision());
    }
    return in;
}

void LayoutGroup::applyLayout() {
    gatherChildren();
    // laidOut forces the first pass, when there is no earlier snapshot to compare with.
    if (laidOut && inputs() == last) {
        return;
    }
    // Subclasses can count on at least one child; the linear layout's size() - 1 would wrap around
    // on an empty list.
    if (!current.empty()) {
        layoutChildren(current);
    }
    ++passes;
    // Taken after placing, so the group's own changes to its children do not count next time.
    last = inputs();
    laidOut = true;
}

Vector2 LayoutGroup::innerSize() const {
    const Vector2 size = requireRectTransform(gameObject()).rect().size();
    return {size.x - padding.horizontal(), size.y - padding.vertical()};
}

Vector2 LayoutGroup::alignmentOffset(Vector2 used, Vector2 area) const {
    // The share splits the free space: with 10 of left padding, an area of 300 and a block of 200,
    // centring gives 10 + 100 * 0.5 = 60. A block larger than the area makes the free space
    // negative and, when centred, sticks out on both sides.
    return {padding.left + (area.x - used.x) * share(childAlignment, true),
            padding.top + (area.y - used.y) * share(childAlignment, false)};
}

void LayoutGroup::place(RectTransform& child, Vector2 topLeft, Vector2 size) {
    // With both anchors on the parent's top-left corner, the size delta is the full size and the
    // position counts from that corner.
    child.setAnchors({0, 1}, {0, 1});
    child.setSizeDelta(size);
    const Vector2 pivot = child.pivot();
    // Converts a y-down corner into the y-up position of the pivot: a 100 by 40 child at (10, 20)
    // with a central pivot goes to (60, -40).
    child.setAnchoredPosition({topLeft.x + size.x * pivot.x, -(topLeft.y + size.y * (1 - pivot.y))});
}

void LinearLayoutGroup::layoutChildren(const std::vector<std::shared_ptr<RectTransform>>& children) {
    std::vector<Vector2> sizes;
    float along = spacing * static_cast<float>(children.size() - 1);
    float across = 0;
    for (const auto& child : children) {
        // A child stretched by its anchors is measured at its present size, which place() then
        // makes fixed.
        sizes.push_back(child->rect().size());
        along += vertical ? sizes.back().y : sizes.back().x;
        across = std::max(across, vertical ? sizes.back().x : sizes.back().y);
    }
    const Vector2 area = innerSize();
    const Vector2 block = vertical ? Vector2(across, along) : Vector2(along, across);
    const Vector2 start = alignmentOffset(block, area);
    float cursor = vertical ? start.y : start.x;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 size = sizes[i];
        // Across the axis each child is aligned on its own.
        const Vector2 own = alignmentOffset(size, area);
        const Vector2 topLeft = vertical ? Vector2(own.x, cursor) : Vector2(cursor, own.y);
        place(*children[i], topLeft, size);
        cursor += (vertical ? size.y : size.x) + spacing;
    }
}

} // namespace engine
