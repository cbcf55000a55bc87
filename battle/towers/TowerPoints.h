#pragma once

#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace battle {

class GameEntity;

// A list of points a template names below a unit (muzzles, sword or launch points).
using PointList = std::vector<std::weak_ptr<engine::GameObject>>;

// The objects at `paths` below `owner`; a path that finds nothing leaves an empty entry.
PointList findPoints(const engine::Component& owner, const std::vector<std::string>& paths);

// The world position of `points[index]`; with too few entries (or one destroyed), the unit's
// attack start point, with one log line per template and list name.
engine::Vector3 pointOrStart(const PointList& points, int index, GameEntity& unit, const char* listName);

// Logs `message` the first time `key` is seen in this run.
void logOncePerKey(const std::string& key, const std::string& message);

} // namespace battle
