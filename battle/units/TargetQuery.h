#pragma once

#include "engine/math/Vector3.h"

#include <cstddef>
#include <limits>
#include <optional>

namespace battle {

class GameEntity;

// One search of a unit list, as towers, skills, soldiers and heroes put it to a UnitGrid: where
// to look, which units count, in what order and how many. A plain description; the grid runs it.
struct TargetQuery {
    enum class Area { Everywhere, Sphere, Ellipse };
    // Alive: the unit exists and is not dead (isLive). Present: it exists, dead bodies waiting
    // for removal included.
    enum class Presence { Alive, Present };
    enum class Flying { Any, GroundOnly, FlyingOnly };
    // Nearest: least 3-D distance from nearestTo(). FirstOnRoad: least roadLeft(). Strongest:
    // most hp(). A key that is not a number comes after every other.
    enum class Order { Nearest, FirstOnRoad, Strongest };
    // Which of the units with equal keys comes first, by the rank they were registered with.
    enum class Ties { EarlierFirst, LaterFirst };

    static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

    // The units whose 3-D distance from `centre` is at most `radius`, as skills measure.
    static TargetQuery sphere(engine::Vector3 centre, float radius);
    // The units inside the ground ellipse of half-axes ra (x) and rb (z) around `centre`,
    // exactly GameEntity::ellipseInner, as towers measure.
    static TargetQuery ellipse(engine::Vector3 centre, float ra, float rb);

    bool inArea(engine::Vector3 position) const;
    bool isPresent(const GameEntity& unit) const;
    // The flying, invisibility and element tests.
    bool passesTests(const GameEntity& unit) const;
    // Smaller comes first; +infinity in place of a key that is not a number, so keys order
    // strictly.
    double orderKey(const GameEntity& unit, engine::Vector3 position) const;
    engine::Vector3 nearestTo() const { return from.value_or(centre); }

    Area area = Area::Everywhere;
    engine::Vector3 centre{};
    float radius = 0.0f;
    float ra = 0.0f;
    float rb = 0.0f;

    Presence presence = Presence::Alive;
    Flying flying = Flying::Any;
    bool includeInvisible = true;
    // -1 any element, else the WuXingID a unit must have.
    int element = -1;

    Order order = Order::Nearest;
    // Where Nearest measures from; the area's centre when unset.
    std::optional<engine::Vector3> from{};
    Ties ties = Ties::EarlierFirst;
    std::size_t count = kAll;
    // The skills' rule: the first `count` units in order among those present in the area take
    // the places, then the flying, invisibility and element tests drop entries, and no unit
    // further down moves up into a dropped place.
    bool countBeforeTests = false;
};

} // namespace battle
