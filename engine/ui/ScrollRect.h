#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/UIEvent.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class RectTransform;

// A view onto content larger than itself, moved by dragging and by the wheel and always kept
// inside the viewport (content smaller than the view rests at its top-left). The content
// should be a child of the viewport, unrotated and unscaled. normalizedPosition runs from
// (0, 0) at the bottom-left of the content to (1, 1) at its top-right.
class ScrollRect final : public Component,
                         public ILayoutController,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    std::weak_ptr<RectTransform> content;
    // The object's own rect when unset.
    std::weak_ptr<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    // Canvas units per wheel step.
    float scrollSensitivity = 30.0f;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float value);

    // Clamps the content after its size or the view changed; nothing to do when neither has.
    void applyLayout() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

private:
    struct Bounds {
        Rect view;
        Rect content; // in the viewport's space
    };
    std::shared_ptr<RectTransform> viewRect() const;
    std::optional<Bounds> bounds() const;
    // Moves the content by `delta` (viewport units), clamps it and reports a change.
    void moveContent(Vector2 delta);
    Vector2 clampOffset(const Bounds& b) const;
    void setAxis(int axis, float value);
    bool pointerInView(Vector2 screen, Vector2& local) const;

    // What the content was last clamped against.
    struct LayoutInputs {
        const RectTransform* view = nullptr;
        std::uint64_t viewRevision = 0;
        Vector2 viewSize;
        const RectTransform* content = nullptr;
        std::uint64_t contentRevision = 0;
        Vector2 contentSize;
        bool horizontal = true;
        bool vertical = true;

        bool operator==(const LayoutInputs&) const = default;
    };
    LayoutInputs layoutInputs() const;

    bool dragging = false;
    Vector2 dragStart;
    Vector2 contentStart;
    std::optional<LayoutInputs> clampedFor;
};

} // namespace engine
