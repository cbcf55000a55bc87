/*
 * Remembers the selected and the opened map as ids and finds the record in the configuration
 * store's collection at each use. Making, copying, removing and the three storing functions change
 * the collection in memory first and then go through saveMapData, which writes all of it and
 * counts failures. mapIds supplies the next id, so updateMapIDs has to run before the first new
 * map is made. openCurrentMap is the one step that turns the selection into the target of later
 * stores.
 */
#include "editor/MapEditorControl.h"

#include "data/DataManager.h"
#include "data/OrderedMap.h"
#include "data/PBData.h"
#include "data/ProtoCodec.h"
#include "engine/io/AtomicFile.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace editor {

std::shared_ptr<data::PBData> MapEditorControl::store() {
    return std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
}

// The pointer is borrowed from the collection and must not be kept across a removal. The first
// entry with the key wins.
MapEditorControl::MapData* MapEditorControl::find(int id) {
    const auto pb = store();
    if (!pb) {
        return nullptr;
    }
    for (auto& entry : *pb->mapDatas.mutable_data()) {
        if (entry.key() == id) {
            return entry.mutable_value();
        }
    }
    return nullptr;
}

MapEditorControl::MapData* MapEditorControl::currentMapData() {
    return _currentMapId ? find(*_currentMapId) : nullptr;
}

MapEditorControl::MapData* MapEditorControl::openedMapData() {
    return _openedMapId ? find(*_openedMapId) : nullptr;
}

void MapEditorControl::openCurrentMap() {
    // A selection whose map no longer exists closes the opened map instead of leaving the old one
    // as the target.
    _openedMapId = currentMapData() ? _currentMapId : std::nullopt;
}

void MapEditorControl::changeMapData(const MapData* md) {
    _currentMapId = md ? std::optional(md->id()) : std::nullopt;
}

void MapEditorControl::updateMapIDs() {
    // Counting restarts at 0, so the result can also fall. It reads the id inside each record, not
    // the entry's key: ids 3, 7 and 5 give 7.
    mapIds = 0;
    if (const auto pb = store()) {
        for (const auto& entry : pb->mapDatas.data()) {
            mapIds = std::max(mapIds, entry.value().id());
        }
    }
    spdlog::info("max mapId:{}", mapIds);
}

// Takes the map by value, so copyMapData can hand in a record of the very collection that is about
// to change. The new map becomes current but is not opened.
void MapEditorControl::putAsNew(MapData md) {
    const auto pb = store();
    if (!pb) {
        spdlog::error("map editor: no configuration store; no map made");
        return;
    }
    // Relies on the last scan: with 7 as the highest id, the new map gets 8. The scan at the end
    // readies the number for the next one.
    const int id = mapIds + 1;
    md.set_id(id);
    data::OrderedMap(*pb->mapDatas.mutable_data()).put(id, std::move(md));
    _currentMapId = id;
    saveMapData();
    updateMapIDs();
}

void MapEditorControl::newMapData() {
    putAsNew(MapData{});
}

void MapEditorControl::copyMapData() {
    if (const MapData* current = currentMapData()) {
        putAsNew(*current);
    }
}

void MapEditorControl::removeMapData() {
    const MapData* current = currentMapData();
    if (!current) {
        spdlog::info("没有地图");
        return;
    }
    // Copied out first, because the record behind current is gone after the removal.
    const int id = current->id();
    spdlog::info("删除mapId:{}", id);
    // The store is known to exist here, since the current map was just found in it.
    data::OrderedMap(*store()->mapDatas.mutable_data()).remove(id);
    _currentMapId.reset();
    if (_openedMapId == id) {
        _openedMapId.reset();
    }
    saveMapData();
    // Removing 7 from 3, 5 and 7 lowers the highest id to 5, so the next new map gets 6.
    updateMapIDs();
}

MapEditorControl::MapData* MapEditorControl::storeTarget() {
    if (!_openedMapId) {
        spdlog::warn("map editor: no map is open; nothing stored");
        return nullptr;
    }
    MapData* opened = openedMapData();
    if (!opened) {
        spdlog::warn("map editor: map {} is gone; nothing stored", *_openedMapId);
    }
    return opened;
}

bool MapEditorControl::saveRoad(const std::vector<ConfigProtobuf::Road>& roads) {
    MapData* target = storeTarget();
    if (!target) {
        return false;
    }
    // The old roads are replaced, not added to; an empty vector leaves the map with none.
    target->clear_road();
    for (const auto& road : roads) {
        *target->add_road() = road;
    }
    return saveMapData();
}

bool MapEditorControl::saveWaypointGraph(const ConfigProtobuf::WaypointGraph& g) {
    MapData* target = storeTarget();
    if (!target) {
        return false;
    }
    *target->mutable_graph() = g;
    return saveMapData();
}

bool MapEditorControl::saveWave(const ConfigProtobuf::Waves& w) {
    MapData* target = storeTarget();
    if (!target) {
        return false;
    }
    *target->mutable_waves() = w;
    return saveMapData();
}

bool MapEditorControl::saveMapData() {
    const auto pb = store();
    bool written = false;
    if (writer) {
        // Without a store the writer still runs, on an empty collection. With neither a writer nor
        // a store, nothing is written and the call counts as a failure.
        written = writer(pb ? pb->mapDatas : MapDatas{});
    } else if (pb) {
        std::error_code ec;
        std::filesystem::create_directories(pb->editorMapFile().parent_path(), ec);
        // A folder that cannot be made shows as a failed write below.
        written = pb->writeMapDatas();
    }
    if (!written) {
        ++_failedWrites;
        spdlog::error("map editor: the map collection was not written");
    }
    return written;
}

std::optional<MapEditorControl::MapDatas> MapEditorControl::readMapDatas(const std::string& path) {
    const auto bytes = engine::readFileBytes(path);
    if (!bytes || bytes->empty()) {
        return std::nullopt;
    }
    auto maps = data::ProtoCodec::parse<MapDatas>(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!maps) {
        spdlog::error("读取地图数据 路径出错:{}", path);
    }
    return maps;
}

// Drops the editor's own state only; the maps in the configuration store stay.
void MapEditorControl::reset() {
    mapIds = 0;
    writer = nullptr;
    _currentMapId.reset();
    _openedMapId.reset();
    _failedWrites = 0;
}

} // namespace editor
