/*
 * Registers the book components by name, each with a function that hands its template properties
 * to the new component. These functions only store links, captions and sprites; in the monster
 * book and the tower info panel, awake then looks the links up by the same keys, so a key has to
 * be changed in both places.
 */
#include "screens/books/BookScreensRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "screens/books/MonsterUI.h"
#include "screens/books/TowerInfoUI.h"
#include "screens/books/TowerLeft.h"
#include "screens/books/TowerUI.h"

namespace screens::book {

void registerBookScreens() {
    using engine::ComponentRegistry;
    using engine::PropertyReader;
    ComponentRegistry::add<TowerUI>("TowerUI", [](TowerUI& view, const PropertyReader& p) {
        view.links.read(p, {"closeBtn", "rightUI", "list", "cell", "titleText", "wuxing", "rawImage"});
        // Here "wuxing" is a link and the sprites come from "wuxingSprite"; the monster book below
        // uses "wuxing" for its sprite list and "wuxingIcon" for the linked image.
        readSprites(p, "wuxingSprite", view.wuxingSprite.sprites);
        view.captions.read(p);
    });
    ComponentRegistry::add<TowerInfoUI>("TowerInfoUI", [](TowerInfoUI& panel, const PropertyReader& p) {
        panel.links.read(p, {"descText", "atkText", "attackRangeText", "attackSpeedText", "BuildCostGoldText",
                             "LvText", "nameLabel", "skillGO", "skillIconImages", "skillDescs"});
        panel.captions.read(p);
    });
    ComponentRegistry::add<TowerLeft>("TowerLeft", [](TowerLeft& left, const PropertyReader& p) {
        left.links.read(p, {"leftBtn", "RightBtn"});
    });
    ComponentRegistry::add<MonsterUI>("MonsterUI", [](MonsterUI& view, const PropertyReader& p) {
        view.links.read(p, {"list", "cell", "closeBtn", "wuxingIcon", "titleText", "nameText", "descText",
                            "hpText", "attackText", "defendText", "rangeText", "speedText", "goldText"});
        readSprites(p, "wuxing", view.wuxing.sprites);
        view.captions.read(p);
    });
}

} // namespace screens::book
