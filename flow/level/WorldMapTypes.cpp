/*
 * Ties component names used in templates to their types, each with a function that fills a new
 * component from the template's properties. Links to other objects are read by property name, so
 * those names must match the templates.
 */
#include "flow/level/WorldMapTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "flow/AmbientSound.h"
#include "flow/SeaLifeTypes.h"
#include "flow/level/GameMap.h"
#include "flow/level/LevelBtn.h"
#include "flow/level/LevelMap.h"

namespace flow {

void WorldMapTypes::registerAll() {
    using engine::ComponentRegistry;
    using engine::PropertyReader;
    ComponentRegistry::add<LevelMap>("LevelMap", [](LevelMap& map, const PropertyReader& p) {
        map.links.read(p, {"btns", "lr"});
    });
    ComponentRegistry::add<LevelBtn>("LevelBtn", [](LevelBtn& btn, const PropertyReader& p) {
        // The component's own value is handed over along with the property name.
        btn.id = p.integer("id", btn.id);
        btn.links.read(p, {"srs", "nameText", "stars"});
    });
    ComponentRegistry::add<GameMap>(
        "GameMap", [](GameMap& map, const PropertyReader& p) { map.links.read(p, {"BtnTransforms"}); });
    ComponentRegistry::add<AmbientSound>("AmbientSound", [](AmbientSound& sound, const PropertyReader& p) {
        sound.key = p.text("key");
        sound.limit = p.integer("limit", sound.limit);
    });
    // Also registers the sea life types, so callers need no second call for them.
    SeaLifeTypes::registerAll();
}

} // namespace flow
