/*
 * Answers, one unit at a time, what a search needs to know: whether the unit counts as present,
 * lies in the area, passes the tests, and how it ranks. The two factories fill in the area alone;
 * the other fields keep their defaults, so live units nearest the centre come first, without a
 * limit.
 */
#include "battle/units/TargetQuery.h"

#include "battle/units/GameEntity.h"

#include <cmath>

namespace battle {

TargetQuery TargetQuery::sphere(engine::Vector3 centre, float radius) {
    TargetQuery query;
    query.area = Area::Sphere;
    query.centre = centre;
    query.radius = radius;
    return query;
}

TargetQuery TargetQuery::ellipse(engine::Vector3 centre, float ra, float rb) {
    TargetQuery query;
    query.area = Area::Ellipse;
    query.centre = centre;
    query.ra = ra;
    query.rb = rb;
    return query;
}

bool TargetQuery::inArea(engine::Vector3 position) const {
    switch (area) {
    case Area::Everywhere:
        return true;
    case Area::Sphere:
        // The border belongs to the sphere; a negative radius or a NaN distance matches nothing.
        return engine::Vector3::Distance(centre, position) <= radius;
    case Area::Ellipse:
        return GameEntity::ellipseInner(centre, position, ra, rb);
    }
    return false;
}

bool TargetQuery::isPresent(const GameEntity& unit) const {
    return presence == Presence::Alive ? isLive(unit) : unit.alive();
}

bool TargetQuery::passesTests(const GameEntity& unit) const {
    if ((flying == Flying::GroundOnly && unit.isFlying) || (flying == Flying::FlyingOnly && !unit.isFlying)) {
        return false;
    }
    return (includeInvisible || !unit.invisibility) && (element == -1 || unit.WuXingID == element);
}

double TargetQuery::orderKey(const GameEntity& unit, engine::Vector3 position) const {
    double key = 0;
    switch (order) {
    case Order::Nearest:
        key = engine::Vector3::Distance(nearestTo(), position);
        break;
    case Order::FirstOnRoad:
        key = unit.roadLeft();
        break;
    case Order::Strongest:
        // Negated because smaller keys come first: 300 hp gives -300, ahead of -100 for 100 hp.
        key = -unit.hp();
        break;
    }
    // A NaN would compare false with every key and break sorting. As infinity it ties with units
    // that walk no road.
    return std::isnan(key) ? std::numeric_limits<double>::infinity() : key;
}

} // namespace battle
