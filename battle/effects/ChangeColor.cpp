/*
 * Colours one object's renderer, either at start with the component's own colour or through a
 * direct call to tintRenderer, whose result tells whether there was anything to colour.
 */
#include "battle/effects/ChangeColor.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <spdlog/spdlog.h>

namespace battle {

void ChangeColor::start() {
    if (!tintRenderer(gameObject(), color)) {
        spdlog::warn("ChangeColor on \"{}\": no renderer to colour", gameObject().name());
    }
}

bool tintRenderer(engine::GameObject& object, engine::Color color) {
    // The mesh comes first: on an object with both renderers the sprite keeps its colour.
    if (const auto mesh = object.getComponent<engine::MeshRenderer>()) {
        mesh->baseColorOverride = color;
        return true;
    }
    if (const auto sprite = object.getComponent<engine::SpriteRenderer>()) {
        sprite->color = color;
        return true;
    }
    return false;
}

} // namespace battle
