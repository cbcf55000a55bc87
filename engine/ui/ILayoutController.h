#pragma once

namespace engine {

// A component that places or sizes UI rects (layout groups, scroll views). UISystem calls it
// parents first before each draw and before the pointer events, so positions are current.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void applyLayout() = 0;
};

} // namespace engine
