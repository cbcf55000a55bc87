/*
 * Shows one level button per map of the collection and repeats a sea sound while enabled.
 * updateMapList first hides the buttons it has, then takes them in order through buttonAt, which
 * grows btns only when the collection outruns it. The sound runs apart from this, on frame time
 * added up in update.
 */
#include "flow/level/GameMap.h"

#include "data/DataManager.h"
#include "data/PBData.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "flow/GameControl.h"
#include "flow/level/LevelBtn.h"

#include <spdlog/spdlog.h>

namespace flow {

void GameMap::updateMapList() {
    for (const auto& btn : btns) {
        btn->gameObject().setActive(false);
    }
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    if (!store) {
        return;
    }
    std::size_t i = 0;
    for (const auto& entry : store->mapDatas.data()) {
        const auto btn = buttonAt(i);
        // Without a button the filling stops, and the remaining maps go unshown until the next
        // updateMapList.
        if (!btn) {
            return;
        }
        btn->gameObject().setActive(true);
        engine::Transform& t = btn->transform();
        // Five columns to a row, five rows to a block, one parent per row. Map index 32 gives
        // column 2, block 1 and parent 1, so x is -8 and z is -4.
        const auto column = static_cast<float>(i % 5);
        const auto row = static_cast<float>(i / 25);
        t.setLocalPosition({-4 * column, 1, -4 * row});
        const std::size_t parent = (i / 5) % 5;
        if (parent < BtnTransforms.size() && BtnTransforms[parent]) {
            t.setParent(&BtnTransforms[parent]->transform(), false);
        } else {
            spdlog::error("GameMap: no parent {} for the button of map {}", parent, entry.value().id());
        }
        // Set before updateData, which reads the id for label and stars.
        btn->id = entry.value().id();
        btn->updateData();
        ++i;
    }
}

std::shared_ptr<LevelBtn> GameMap::buttonAt(std::size_t index) {
    if (index < btns.size()) {
        return btns[index];
    }
    auto made = GameControl::CreatePrefab<LevelBtn>("levelBtn", kButtonTemplate);
    if (made) {
        btns.push_back(made);
    }
    return made;
}

void GameMap::update() {
    _delay += engine::Time::deltaTime();
    if (_delay > kSeaInterval) {
        _delay = 0;
        GameControl::playSound(kSeaSound, {}, 1);
    }
}

void GameMap::onDisable() {
    GameControl::stopSound(kSeaSound);
}

} // namespace flow
