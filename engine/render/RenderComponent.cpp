#include "engine/render/RenderComponent.h"

#include "engine/render/InstanceRegistry.h"

namespace engine {

RenderComponent::RenderComponent() {
    InstanceRegistry<RenderComponent>::add(this);
}

RenderComponent::~RenderComponent() {
    InstanceRegistry<RenderComponent>::remove(this);
}

} // namespace engine
