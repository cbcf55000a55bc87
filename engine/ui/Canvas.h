#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/ui/RectGeometry.h"

namespace engine {

// The root of a screen-space UI tree, drawn over the world. Its rect covers the window; with
// ScaleWithScreenSize, a reference resolution is scaled to the window by a blend of the width
// and height ratios, so layouts made for one size fit every window. UISystem draws it.
class Canvas final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1280.0f, 720.0f};
    // 0 follows the width ratio, 1 the height ratio, between them a geometric blend.
    float matchWidthOrHeight = 0.0f;
    // Canvas units per pixel under ConstantPixelSize.
    float constantScaleFactor = 1.0f;
    // Sprite pixels per canvas unit at a sprite's own pixelsPerUnit, for native sizes.
    float referencePixelsPerUnit = 100.0f;
    // Canvases draw in ascending order; equal orders keep the scene's order.
    int sortingOrder = 0;

    // Window pixels per canvas unit.
    float scaleFactor() const;
    // The canvas rect's size in canvas units.
    Vector2 size() const { return screenSize() / scaleFactor(); }
    RectGeometry rootGeometry() const;

    // The window size every canvas lays out in; UISystem::draw keeps it in step with the
    // renderer, and tests without a display set it.
    static Vector2 screenSize();
    static void setScreenSize(Vector2 pixels);

protected:
    void awake() override;

private:
    InstanceRegistry<Canvas>::Listing listing{this};
};

} // namespace engine
