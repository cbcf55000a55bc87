#pragma once

#include "engine/anim/Clip.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The clips of one unit template, by name. Loaded once and shared (read-only) by every
// ClipPlayer of that template. JSON form:
//   {"clips": [{"name": "attack", "duration": 0.6,
//               "frames": [{"time": 0, "sprite": "attack_0"}],
//               "tint": [{"time": 0, "color": "#FFFFFFFF"}],
//               "offset": [{"time": 0, "value": [0, 0, 0]}],
//               "scale": [{"time": 0, "value": [1, 1, 1]}],
//               "events": [{"time": 0.3, "name": "hit"}]}]}
// Only "name" and "duration" are required; keys and frames may come in any order.
class ClipSet final {
public:
    // Nullopt on bad data, with one log line naming `where` (a file or template) and the fault.
    static std::optional<ClipSet> fromJson(const nlohmann::json& json, const std::string& where);
    static std::optional<ClipSet> load(const std::filesystem::path& path);

    // Replaces a clip of the same name. Clips are never removed, so pointers from find() stay
    // valid while the set lives.
    void add(Clip clip);
    // Null when the set has no clip of that name.
    const Clip* find(std::string_view name) const;
    std::size_t size() const { return clips.size(); }
    // Every clip, by name.
    std::vector<const Clip*> all() const;

    // True the first time `name` is reported missing, so each missing name is logged once per
    // template rather than once per unit.
    bool firstMiss(const std::string& name) const { return missing.insert(name).second; }

private:
    std::map<std::string, Clip, std::less<>> clips;
    mutable std::set<std::string> missing;
};

} // namespace engine
