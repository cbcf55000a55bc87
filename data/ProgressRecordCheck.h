#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <optional>
#include <string>

namespace data {

// Checks the values read from a saved progress record against the configuration, so that a
// damaged or outdated save loads what still makes sense: ids without a row are dropped,
// levels and stars clamped to their range, non-finite values rejected. Each drop or clamp logs
// one line. Used by GameGlobalData's loading conversions.
class ProgressRecordCheck final {
public:
    static constexpr int MaxLevelStar = 3;

    explicit ProgressRecordCheck(const ConfigProtobuf::Configs& configs);

    // The value to load, or nullopt when the entry is dropped.
    std::optional<int> technologyLevel(int id, int lv) const;
    std::optional<int> heroStar(int id, int star) const;
    // `id` is a map id (the map's own `id` field). A map missing from the collection keeps its
    // stars: one removed in the editor and added back must not cost the player them.
    std::optional<int> levelStar(int id, int star) const;
    std::optional<float> statusValue(int id, float value) const;
    std::optional<int> shopCount(int id, int count) const;
    bool monster(int id) const;
    bool tower(int id) const;

private:
    static void dropped(const std::string& what, int id, const std::string& why);
    static int clamped(const std::string& what, int id, int value, int low, int high);

    const ConfigProtobuf::Configs& configs;
};

} // namespace data
