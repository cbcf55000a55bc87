/*
 * Keeps the ground plane and the map's background picture slightly apart in height and swaps the
 * picture by id. start lowers the plane, updateColor builds the next background before it lets go
 * of the shown one, and a tap reaches the decorations panel through a weak link.
 */
#include "editor/MapPlane.h"

#include "editor/MapPartUI.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "flow/GameControl.h"

#include <spdlog/spdlog.h>

namespace editor {

void MapPlane::start() {
    engine::Vector3 p = transform().position();
    p.y = -0.02f;
    transform().setPosition(p);
}

void MapPlane::OnPointerClick(engine::PointerEventData& /*data*/) {
    if (const auto panel = mapPartui.lock(); panel && panel->alive()) {
        panel->showMPT(nullptr, false);
    }
}

void MapPlane::tint(engine::Color c) {
    if (const auto renderer = getComponent<engine::MeshRenderer>()) {
        renderer->baseColorOverride = c;
    }
}

void MapPlane::updateColor(int id) {
    // The shown id starts at 0, so asking for 0 before the first background also does nothing.
    if (id == mapImageId) {
        return;
    }
    const std::string name = std::to_string(id);
    // Made before the shown one goes, so a missing template leaves the ground as it was.
    const auto background = flow::GameControl::createObject(name, backgroundFolder + name + ".prefab");
    if (!background) {
        spdlog::error("map editor: background {} has no template; background {} stays", id, mapImageId);
        return;
    }
    if (const auto shown = mapImage.lock()) {
        engine::GameObject::destroy(shown);
    }
    mapImageId = id;
    mapImage = background;
    background->transform().setParent(transform().parent(), false);
    // With the parent at height 0 this lies 0.01 above the plane, which start put at -0.02.
    background->transform().setLocalPosition({0, -0.01f, 0});
}

} // namespace editor
