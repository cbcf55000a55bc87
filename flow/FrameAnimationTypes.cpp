/*
 * Turns template properties into filled-in flip-book components. registerAll pairs each type name
 * with an apply function; each of those reads the shared play settings through readPlay and then
 * its own content: quads built here, sprites loaded through the resolver, or sizes and links. A
 * malformed uvRect or a sprite that does not load is logged and reading goes on.
 */
#include "flow/FrameAnimationTypes.h"

#include "engine/assets/AssetResolver.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Mesh.h"
#include "flow/MeshAnimation.h"
#include "flow/SpriteAnimation.h"
#include "flow/UVAnimation.h"

#include <spdlog/spdlog.h>

namespace flow {
namespace {

using engine::ComponentRegistry;
using engine::PropertyReader;

// Each field's present value goes in as the fallback, so the component's own defaults stand where
// the template is silent.
template <class T>
void readPlay(T& animation, const PropertyReader& p) {
    animation.frameInterval = p.number("frameInterval", animation.frameInterval);
    animation.isAutoStart = p.flag("isAutoStart", animation.isAutoStart);
    animation.playType = p.integer("playType", animation.playType);
}

// One frame: {"plane": [width, depth], "uvRect": [u, v, width, height]} is a flat quad on the
// object's x-z plane around its origin showing that part of the texture (v up from the bottom).
std::shared_ptr<engine::Mesh> frameMesh(const PropertyReader& p, int index) {
    const engine::Vector2 size = p.vector2("plane", engine::Vector2::one());
    const nlohmann::json* rect = p.raw("uvRect");
    float u = 0, v = 0, w = 1, h = 1;
    if (rect != nullptr) {
        // A malformed rectangle is logged and the quad shows the whole texture, so the frame keeps
        // its place in the sequence.
        if (!rect->is_array() || rect->size() != 4 || !(*rect)[0].is_number() || !(*rect)[1].is_number() ||
            !(*rect)[2].is_number() || !(*rect)[3].is_number()) {
            spdlog::error("{}: \"uvRect\" must be [u, v, width, height]", p.context());
        } else {
            u = (*rect)[0].get<float>();
            v = (*rect)[1].get<float>();
            w = (*rect)[2].get<float>();
            h = (*rect)[3].get<float>();
        }
    }
    const float x = size.x / 2;
    const float z = size.y / 2;
    auto mesh = std::make_shared<engine::Mesh>("frame" + std::to_string(index));
    mesh->setVertices({{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}});
    // Listed in the same corner order as the vertices. A uvRect of [0.25, 0.5, 0.25, 0.5] covers u
    // from 0.25 to 0.5 and v from 0.5 to 1.
    mesh->setUVs({{u, v}, {u, v + h}, {u + w, v + h}, {u + w, v}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

void applyMeshAnimation(MeshAnimation& animation, const PropertyReader& p) {
    readPlay(animation, p);
    const nlohmann::json* meshes = p.raw("meshes");
    if (meshes == nullptr) {
        return;
    }
    if (!meshes->is_array()) {
        spdlog::error("{}: \"meshes\" must be a list", p.context());
        return;
    }
    // Emptied only once the value is known to be a list; a missing or wrong one leaves the meshes
    // as they were.
    animation.meshes.clear();
    int index = 0;
    for (const auto& entry : *meshes) {
        animation.meshes.push_back(frameMesh(
            PropertyReader(entry, p.resolver(), p.context() + " mesh " + std::to_string(index)), index));
        ++index;
    }
}

// "sprites": sprite resource paths, in frame order; one that does not load is left out (logged).
void applySpriteAnimation(SpriteAnimation& animation, const PropertyReader& p) {
    readPlay(animation, p);
    if (!p.has("sprites")) {
        return;
    }
    animation.sprites.clear();
    engine::AssetResolver* resolver = p.resolver();
    for (const std::string& path : p.texts("sprites")) {
        // Without a resolver no path loads. A skipped sprite also shortens the sequence: three
        // paths at 0.03 seconds each, one of them missing, play for 0.06 seconds instead of 0.09.
        auto sprite = resolver != nullptr ? resolver->loadSprite(path) : nullptr;
        if (!sprite) {
            spdlog::error("{}: sprite \"{}\" is not there", p.context(), path);
            continue;
        }
        animation.sprites.push_back(std::move(sprite));
    }
}

void applyUVAnimation(UVAnimation& animation, const PropertyReader& p) {
    readPlay(animation, p);
    animation.sizeX = p.integer("sizeX", animation.sizeX);
    animation.sizeY = p.integer("sizeY", animation.sizeY);
    animation.links.read(p, {"mr"});
}

} // namespace

void FrameAnimationTypes::registerAll() {
    ComponentRegistry::add<MeshAnimation>("MeshAnimation", applyMeshAnimation);
    ComponentRegistry::add<SpriteAnimation>("SpriteAnimation", applySpriteAnimation);
    ComponentRegistry::add<UVAnimation>("UVAnimation", applyUVAnimation);
}

} // namespace flow
