#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in equal cells from the top-left corner, filling rows (or columns) first.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Axis startAxis = Axis::Horizontal;
    // Flexible fits as many cells along the start axis as the rect holds.
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

protected:
    Settings settings() const override {
        return {cellSize.x,
                cellSize.y,
                spacing.x,
                spacing.y,
                static_cast<float>(startAxis),
                static_cast<float>(constraint),
                static_cast<float>(constraintCount)};
    }
    void layoutChildren(const std::vector<std::shared_ptr<RectTransform>>& children) override;
};

} // namespace engine
