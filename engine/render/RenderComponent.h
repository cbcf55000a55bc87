#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class WorldDrawContext;

// Base of everything drawn in the world through the main camera. WorldRenderSystem draws the
// enabled ones back to front: by sorting layer, then order in layer, then farthest first along
// the view, then in creation order.
class RenderComponent : public Component {
public:
    RenderComponent();
    ~RenderComponent() override;

    int sortingLayer = 0;
    int sortingOrder = 0;

    // The point whose depth along the view orders this renderer among equals.
    virtual Vector3 sortingPoint() const { return transform().position(); }

protected:
    friend class WorldRenderSystem;
    virtual void draw(WorldDrawContext& context) = 0;
};

} // namespace engine
