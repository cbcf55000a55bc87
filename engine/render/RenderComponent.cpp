#include "engine/render/RenderComponent.h"

#include "engine/render/WorldRenderSystem.h"
#include "engine/scene/InstanceRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint64_t nextSerial() {
    static std::uint64_t counter = 0;
    return ++counter;
}

} // namespace

RenderComponent::RenderComponent() : serial(nextSerial()) {
    InstanceRegistry<RenderComponent>::add(this);
}

RenderComponent::~RenderComponent() {
    InstanceRegistry<RenderComponent>::remove(this);
    if (listed) {
        WorldRenderSystem::forget(*this);
    }
}

float RenderComponent::planarScale() const {
    const Vector3 scale = transform().lossyScale();
    return std::max(std::fabs(scale.x), std::fabs(scale.y));
}

} // namespace engine
