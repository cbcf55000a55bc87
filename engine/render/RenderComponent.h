#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/InstanceRegistry.h"

#include <cstdint>

namespace engine {

class WorldDrawContext;

// Base of everything drawn in the world through the main camera. WorldRenderSystem draws the
// enabled ones in view back to front: by sorting layer, then order in layer, then farthest first
// along the view, then in creation order.
class RenderComponent : public Component {
public:
    RenderComponent();
    ~RenderComponent() override;

    int sortingLayer = 0;
    int sortingOrder = 0;

    // The point whose depth along the view orders this renderer among equals.
    virtual Vector3 sortingPoint() const { return transform().position(); }
    // The radius in world units of a sphere around sortingPoint() holding everything drawn, so
    // a renderer wholly outside the view is not drawn; negative (the default) when unknown, and
    // then it is always drawn.
    virtual float boundingRadius() const { return -1.0f; }

protected:
    friend class WorldRenderSystem;
    virtual void draw(WorldDrawContext& context) = 0;
    // The larger of the object's world scales across the x and y axes of its own plane.
    float planarScale() const;

private:
    std::uint64_t serial; // creation order, the last resort of the drawing order
    bool listed = false;  // in WorldRenderSystem's list
    InstanceRegistry<RenderComponent>::Listing listing{this};
};

} // namespace engine
