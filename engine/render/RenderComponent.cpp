/*
 * Numbers renderers in creation order from 1 and drops a listed one from WorldRenderSystem's list
 * as it is destroyed.
 */
#include "engine/render/RenderComponent.h"

#include "engine/render/WorldRenderSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint64_t nextSerial() {
    static std::uint64_t counter = 0;
    return ++counter;
}

} // namespace

RenderComponent::RenderComponent() : serial(nextSerial()) {}

RenderComponent::~RenderComponent() {
    if (listed) {
        WorldRenderSystem::forget(*this);
    }
}

// Absolute values, so a mirrored scale of (-3, 2) gives 3.
float RenderComponent::planarScale() const {
    const Vector3 scale = transform().lossyScale();
    return std::max(std::fabs(scale.x), std::fabs(scale.y));
}

} // namespace engine
