#include "engine/render/WorldRenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldDrawContext.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

struct Entry {
    RenderComponent* renderer;
    // Sorting layer, then order in layer, each biased so that unsigned order is signed order.
    std::uint64_t layers = 0;
    // Farthest first: the depth, negated, as bits that order as the float does.
    std::uint32_t depth = 0;
    std::uint64_t serial = 0;
    bool visible = false;

    bool operator<(const Entry& other) const {
        if (layers != other.layers) {
            return layers < other.layers;
        }
        if (depth != other.depth) {
            return depth < other.depth;
        }
        return serial < other.serial;
    }
};

struct State {
    std::vector<Entry> entries;
    WorldRenderSystem::Stats stats;
    bool drawing = false;
};

State& state() {
    // Never destroyed: renderers held by static objects may go after it at exit.
    static State* s = new State;
    return *s;
}

std::uint32_t biased(int value) {
    return static_cast<std::uint32_t>(value) ^ 0x80000000u;
}

std::uint32_t orderedBits(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

// Last frame's order is nearly right, so insertion sort finishes in about one pass; past a
// budget of moves (a new scene, a turned camera) a full sort takes over.
void sortNearlySorted(std::vector<Entry>& entries) {
    std::size_t budget = entries.size() * 8 + 64;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        Entry moving = entries[i];
        std::size_t j = i;
        while (j > 0 && moving < entries[j - 1]) {
            entries[j] = entries[j - 1];
            --j;
            if (--budget == 0) {
                entries[j] = moving;
                std::sort(entries.begin(), entries.end());
                return;
            }
        }
        entries[j] = moving;
    }
}

} // namespace

void WorldRenderSystem::draw(Renderer& renderer) {
    State& s = state();
    s.stats = {};
    const auto camera = Camera::main();
    if (!camera) {
        return;
    }
    camera->setScreenSize(renderer.width(), renderer.height());
    const ViewProjection view = camera->projection();
    const Vector3 forward = view.forward();
    const Vector3 right = view.rotation * Vector3::right();
    const Vector3 up = view.rotation * Vector3::up();
    const Scene& scene = Scene::current();

    InstanceRegistry<RenderComponent>::forEach([&](RenderComponent& r) {
        if (!r.listed) {
            r.listed = true;
            s.entries.push_back({&r});
        }
    });
    for (Entry& entry : s.entries) {
        RenderComponent& r = *entry.renderer;
        entry.visible = false;
        entry.serial = r.serial;
        if (!isLiveIn(r, scene)) {
            continue;
        }
        const Vector3 offset = r.sortingPoint() - view.position;
        const float depth = Vector3::Dot(offset, forward);
        entry.layers = (static_cast<std::uint64_t>(biased(r.sortingLayer)) << 32) | biased(r.sortingOrder);
        entry.depth = orderedBits(-depth);
        if (!(depth >= camera->nearClipPlane && depth <= camera->farClipPlane)) {
            continue;
        }
        const float radius = r.boundingRadius();
        if (radius >= 0 && (std::fabs(Vector3::Dot(offset, right)) > view.halfWidth + radius ||
                            std::fabs(Vector3::Dot(offset, up)) > view.halfHeight + radius)) {
            ++s.stats.culled;
            continue;
        }
        entry.visible = true;
    }
    sortNearlySorted(s.entries);

    WorldDrawContext context(renderer, view);
    s.drawing = true;
    for (const Entry& entry : s.entries) {
        // A renderer freed by another's draw is blanked, not erased, while the walk goes on.
        if (entry.visible && entry.renderer != nullptr) {
            ++s.stats.drawn;
            Scene::guarded("draw", *entry.renderer, [&] { entry.renderer->draw(context); });
        }
    }
    s.drawing = false;
    std::erase_if(s.entries, [](const Entry& e) { return e.renderer == nullptr; });
}

WorldRenderSystem::Stats WorldRenderSystem::lastFrame() {
    return state().stats;
}

void WorldRenderSystem::forget(RenderComponent& renderer) {
    State& s = state();
    const auto found = std::find_if(s.entries.begin(), s.entries.end(),
                                    [&](const Entry& e) { return e.renderer == &renderer; });
    if (found == s.entries.end()) {
        return;
    }
    if (s.drawing) {
        found->renderer = nullptr;
    } else {
        s.entries.erase(found);
    }
}

} // namespace engine
