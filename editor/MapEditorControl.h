#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data {
class PBData;
}

namespace editor {

// The map editor's store over the configuration store's map collection: the current map, the
// map opened in the panels, the highest id, and making, copying, removing and writing maps.
// Static, main thread only. Maps are held by id and looked up at each use, so a map removed
// from the collection is never read through a stale pointer.
class MapEditorControl final {
public:
    using MapData = ConfigProtobuf::MapData;
    using MapDatas = ConfigProtobuf::MapDatas;
    // Writes the whole collection; false when the file could not be written.
    using Writer = std::function<bool(const MapDatas&)>;

    MapEditorControl() = delete;

    // The highest map id found by the last rescan; 0 for none.
    static inline int mapIds = 0;
    // Replaces the file writing (tests); empty means the store's own atomic write.
    static inline Writer writer;

    // The current map (the list's selection, or the last new or copied map); null for none.
    static MapData* currentMapData();
    // The map the panels show, set when a map is opened; null before or once it is removed.
    // Save stores into it, never into a row selected since.
    static MapData* openedMapData();
    static std::optional<int> openedMapId() { return _openedMapId; }
    // Makes the current map the opened one (the shell's Open).
    static void openCurrentMap();
    // The map of `id` in the collection; null when there is none.
    static MapData* find(int id);

    // Null makes no map current.
    static void changeMapData(const MapData* md);
    static void updateMapIDs();
    static void newMapData();
    static void copyMapData();
    static void removeMapData();
    // Store into the opened map and write the file; false when nothing was stored (logged) or
    // the write failed.
    static bool saveRoad(const std::vector<ConfigProtobuf::Road>& roads);
    static bool saveWaypointGraph(const ConfigProtobuf::WaypointGraph& g);
    static bool saveWave(const ConfigProtobuf::Waves& w);
    // Writes the whole collection to "tmp/mapdatas.bytes", replacing the file atomically: on
    // failure the old file stays, the failure is logged and counted, and false is returned.
    static bool saveMapData();
    // Writes that failed since the last reset.
    static int failedWrites() { return _failedWrites; }
    // Null for an empty, missing or unreadable file; a parse failure is logged.
    static std::optional<MapDatas> readMapDatas(const std::string& path);

    // The store's state dropped, as at start-up.
    static void reset();

private:
    static std::shared_ptr<data::PBData> store();
    // The opened map, or null after logging why nothing is stored.
    static MapData* storeTarget();
    static void putAsNew(MapData md);

    static inline std::optional<int> _currentMapId;
    static inline std::optional<int> _openedMapId;
    static inline int _failedWrites = 0;
};

} // namespace editor
