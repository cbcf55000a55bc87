/*
 * Ties the type names used in templates to the battle map's component classes, with a reader where
 * a type takes properties. It has to run before templates naming these types are loaded.
 */
#include "flow/level/LevelTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "flow/Level.h"
#include "flow/level/CurveMeshBuilder.h"
#include "flow/level/MapPath.h"
#include "flow/level/MapView.h"
#include "flow/level/StandingPicture.h"

namespace flow {

void LevelTypes::registerAll() {
    using engine::ComponentRegistry;
    using engine::PropertyReader;
    // The string is what templates refer to, so it must stay the same even if the class is
    // renamed.
    ComponentRegistry::add<Level>(
        "Level", [](Level& level, const PropertyReader& p) { level.links.read(p, {"mapPlane"}); });
    ComponentRegistry::add<MapView>("MapView");
    ComponentRegistry::add<MapPath>("MapPath");
    ComponentRegistry::add<CurveMeshBuilder>("CurveMeshBuilder",
                                             [](CurveMeshBuilder& road, const PropertyReader& p) {
                                                 // Each field's present value is passed along as the
                                                 // fallback, which keeps the defaults in
                                                 // CurveMeshBuilder itself.
                                                 road.width = p.number("width", road.width);
                                                 road.smooth = p.integer("smooth", road.smooth);
                                                 road.uvTiling = p.number("uvTiling", road.uvTiling);
                                                 road.drawGizmos = p.flag("drawGizmos", road.drawGizmos);
                                             });
    ComponentRegistry::add<StandingPicture>("StandingPicture");
}

} // namespace flow
