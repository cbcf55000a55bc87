/*
 * Registers WayPointPath under its template name with a reader that sets only `width`, handing the
 * current width to the lookup; the graph is not read here.
 */
#include "editor/WayPointTypes.h"

#include "editor/WayPointPath.h"
#include "engine/assets/ComponentRegistry.h"

namespace editor {

void registerWayPointTypes() {
    engine::ComponentRegistry::add<WayPointPath>("WayPointPath",
                                                 [](WayPointPath& path, const engine::PropertyReader& p) {
                                                     path.width = p.number("width", path.width);
                                                 });
}

} // namespace editor
