#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <vector>

namespace engine {

class RectTransform;

// Space kept clear inside a layout group's rect, in canvas units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Base of the groups that place their active children in rows, columns or a grid. Children keep
// the size the group gives them and are anchored at the group's top-left corner.
class LayoutGroup : public Component, public ILayoutController {
public:
    RectOffset padding;
    // Where the block of children sits when it is smaller than the padded rect.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    void awake() override;
    std::vector<std::shared_ptr<RectTransform>> rectChildren() const;
    // Size of the padded area.
    Vector2 innerSize() const;
    // Offset of a block of `used` size inside the padded area, for the alignment on each axis.
    Vector2 alignmentOffset(Vector2 used, Vector2 area) const;
    // Puts `child` with its top-left corner `topLeft` from the group's top-left (y down).
    static void place(RectTransform& child, Vector2 topLeft, Vector2 size);
};

// Children one after another along one axis, each aligned across it.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

    void applyLayout() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical(vertical) {}

private:
    bool vertical;
};

} // namespace engine
