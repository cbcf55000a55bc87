/*
 * Moves the preview camera to a tower's slot and turns the model there. selectTower sets
 * selectIndex, which turn then uses to find the model.
 */
#include "screens/books/TowerRenderTexture.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <spdlog/spdlog.h>

namespace screens::book {

void TowerRenderTexture::selectTower(int id) {
    // Id 1003 gives index 2, so the camera's x becomes 10.
    const long index = static_cast<long>(id) - 1001;
    if (index < 0 || index >= static_cast<long>(pos.size())) {
        spdlog::error("tower preview: tower {} has no camera place (slots 1001..{})", id,
                      1000 + static_cast<int>(pos.size()));
        return;
    }
    // Kept even when the camera is gone, so turn still follows the selection.
    selectIndex = static_cast<int>(index);
    if (const auto camera = modeCamera.lock()) {
        engine::Vector3 at = camera->transform().localPosition();
        at.x = static_cast<float>(pos[static_cast<std::size_t>(selectIndex)]);
        camera->transform().setLocalPosition(at);
    }
}

void TowerRenderTexture::turn(float degrees) {
    // Checked against towers, whose length is independent of pos; -1 means nothing selected yet.
    if (selectIndex < 0 || selectIndex >= static_cast<int>(towers.size())) {
        return;
    }
    if (const auto model = towers[static_cast<std::size_t>(selectIndex)].lock()) {
        engine::Transform& t = model->transform();
        t.setLocalRotation(t.localRotation() * engine::Quaternion::AngleAxis(degrees, {0, 1, 0}));
    }
}

} // namespace screens::book
