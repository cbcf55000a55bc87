/*
 * Pairs each sky and sea component's type name with a function that fills its fields from template
 * properties. The field's current value is the fallback, so defaults stay in the component
 * classes.
 */
#include "flow/SeaLifeTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "flow/Seagull.h"
#include "flow/Ship.h"
#include "flow/Sky.h"
#include "flow/Whale.h"

namespace flow {

void SeaLifeTypes::registerAll() {
    using engine::ComponentRegistry;
    using engine::PropertyReader;
    ComponentRegistry::add<Sky>("Sky", [](Sky& sky, const PropertyReader& p) {
        sky.speed = p.number("speed", sky.speed);
        sky.startY = p.number("startY", sky.startY);
    });
    ComponentRegistry::add<Seagull>("Seagull", [](Seagull& gull, const PropertyReader& p) {
        gull.speed = p.number("speed", gull.speed);
    });
    ComponentRegistry::add<Whale>("Whale", [](Whale& whale, const PropertyReader& p) {
        // Unlike the plain numbers below, "ps" is read through the whale's own links member, which
        // does the reading itself.
        whale.links.read(p, {"ps"});
        whale.Interval = p.number("Interval", whale.Interval);
        whale.downTime = p.number("downTime", whale.downTime);
        whale.upTime = p.number("upTime", whale.upTime);
        whale.speed = p.number("speed", whale.speed);
    });
    ComponentRegistry::add<Ship>(
        "Ship", [](Ship& ship, const PropertyReader& p) { ship._speed = p.number("_speed", ship._speed); });
}

} // namespace flow
