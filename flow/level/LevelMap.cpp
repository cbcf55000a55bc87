/*
 * Pairs the placed buttons with the maps of the collection by position and threads a line through
 * the buttons in use. Unlike a grid, button places are fixed by the template, so btns is never
 * extended here and surplus buttons stay hidden.
 */
#include "flow/level/LevelMap.h"

#include "data/DataManager.h"
#include "data/PBData.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "flow/level/LevelBtn.h"

namespace flow {

void LevelMap::awake() {
    btns = links.findAll<LevelBtn>(*this, "btns");
    lr = links.find<engine::LineRenderer>(*this, "lr");
}

void LevelMap::updateMapList() {
    for (const auto& btn : btns) {
        btn->gameObject().setActive(false);
    }
    // Cleared before the collection is looked up, so no old line remains when there is none.
    if (lr) {
        lr->positions.clear();
    }
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    if (!store) {
        return;
    }
    std::size_t index = 0;
    for (const auto& entry : store->mapDatas.data()) {
        // Maps beyond the last placed button have no place on the map.
        if (index >= btns.size()) {
            break;
        }
        LevelBtn& btn = *btns[index];
        btn.gameObject().setActive(true);
        if (lr) {
            engine::Vector3 point = btn.transform().position();
            // Points are flattened to height 0 so the line lies level whatever height the buttons
            // have.
            point.y = 0;
            lr->positions.push_back(point);
        }
        btn.id = entry.value().id();
        btn.updateData();
        ++index;
    }
}

} // namespace flow
