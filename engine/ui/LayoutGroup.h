#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/TextLayout.h"

#include <array>
#include <cstdint>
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
// the size the group gives them and are anchored at the group's top-left corner. A group lays
// out again only when something it reads has changed since: its size or settings, the list of
// its active children, or any child's rect (a revision of its own or of what the group set).
class LayoutGroup : public Component, public ILayoutController {
public:
    RectOffset padding;
    // Where the block of children sits when it is smaller than the padded rect.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Lays out through layoutChildren() when an input changed; a group that tracks its own
    // changes overrides this instead.
    void applyLayout() override;
    // How many times the group has placed its children.
    std::size_t layoutPasses() const { return passes; }

protected:
    // The settings a subclass lays out by, beyond padding and alignment; unused slots stay 0.
    using Settings = std::array<float, 8>;

    void awake() override;
    virtual Settings settings() const { return {}; }
    // Places `children`, the active rect children in sibling order.
    virtual void layoutChildren(const std::vector<std::shared_ptr<RectTransform>>& /*children*/) {}
    // The active rect children in sibling order.
    std::vector<std::shared_ptr<RectTransform>> rectChildren() const;
    // Size of the padded area.
    Vector2 innerSize() const;
    // Offset of a block of `used` size inside the padded area, for the alignment on each axis.
    Vector2 alignmentOffset(Vector2 used, Vector2 area) const;
    // Puts `child` with its top-left corner `topLeft` from the group's top-left (y down).
    static void place(RectTransform& child, Vector2 topLeft, Vector2 size);

private:
    struct Inputs {
        Vector2 size;
        std::array<float, 5> own{}; // padding and alignment
        Settings settings{};
        std::vector<std::pair<const RectTransform*, std::uint64_t>> children;

        bool operator==(const Inputs&) const = default;
    };
    void gatherChildren();
    Inputs inputs() const;

    std::vector<std::shared_ptr<RectTransform>> current;
    Inputs last;
    bool laidOut = false;
    std::size_t passes = 0;
};

// Children one after another along one axis, each aligned across it.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical(vertical) {}
    Settings settings() const override { return {spacing}; }
    void layoutChildren(const std::vector<std::shared_ptr<RectTransform>>& children) override;

private:
    bool vertical;
};

} // namespace engine
