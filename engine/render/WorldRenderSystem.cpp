#include "engine/render/WorldRenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/InstanceRegistry.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldDrawContext.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Entry {
    RenderComponent* renderer;
    float depth;
};

} // namespace

void WorldRenderSystem::draw(Renderer& renderer) {
    const auto camera = Camera::main();
    if (!camera) {
        return;
    }
    camera->setScreenSize(renderer.width(), renderer.height());
    const ViewProjection view = camera->projection();
    const Vector3 forward = view.forward();
    const Scene* scene = &Scene::current();

    std::vector<Entry> entries;
    entries.reserve(InstanceRegistry<RenderComponent>::all().size());
    for (RenderComponent* r : InstanceRegistry<RenderComponent>::all()) {
        if (!r->alive() || !r->isActiveAndEnabled() || r->gameObject().scene() != scene) {
            continue;
        }
        const float depth = Vector3::Dot(r->sortingPoint() - view.position, forward);
        if (depth >= camera->nearClipPlane && depth <= camera->farClipPlane) {
            entries.push_back({r, depth});
        }
    }
    // Stable over the registry, which is in creation order: the last resort of the order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingLayer != b.renderer->sortingLayer) {
            return a.renderer->sortingLayer < b.renderer->sortingLayer;
        }
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        }
        return a.depth > b.depth;
    });

    WorldDrawContext context(renderer, view);
    for (const Entry& entry : entries) {
        Scene::guarded("draw", *entry.renderer, [&] { entry.renderer->draw(context); });
    }
}

} // namespace engine
