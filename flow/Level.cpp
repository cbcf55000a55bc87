#include "flow/Level.h"

#include "data/BuffType.h"
#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "flow/GameControl.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace flow {

void Level::awake() {
    _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
}

void Level::Init() {
    if (!_pb) {
        spdlog::error("Level::Init({}): no configuration store", id);
        return;
    }
    try {
        const auto& map = _pb->getMapData(id);
        gold = map.gold();
        life = map.life();
    } catch (const std::exception& e) {
        spdlog::error("Level::Init({}): {}", id, e.what());
    }
}

void Level::AddGold(int value) {
    const std::int64_t boostEnd = data::GameGlobalData::GetStatusTime(data::BuffType::DoubleGoldDuration);
    if (boostEnd >= 1 && boostEnd > GameControl::ServerTime()) {
        value *= 2;
    }
    gold += value;
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::gold_change);
}

void Level::holdBundleOf(const std::string& path) {
    library::AssetBundleLoader::holdBundleOf(gameObjectPtr(), path);
}

void Level::MinusGold(int value) {
    gold = std::max(gold - value, 0);
    library::EventCenter::dispatchEvent(data::GameLogicEventConst::gold_change);
}

} // namespace flow
