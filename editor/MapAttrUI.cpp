/*
 * Carries one map's settings between the opened map in MapEditorControl and the panel's widgets.
 * loadAttr fills the widgets and notes the map's id; okFun looks that id up again, checks the
 * numeric fields, writes the map and then has the collection saved. The tower icons are cloned
 * from the template on the first load that can do so, and loading, the level callback and storing
 * all share them. A colour picked for the road only reaches the map through okFun.
 */
#include "editor/MapAttrUI.h"

#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "editor/ColorPickUI.h"
#include "editor/LinkedField.h"
#include "editor/MapAttrTowerIcon.h"
#include "editor/MapEditorControl.h"
#include "editor/MapPlane.h"
#include "editor/RoadUI.h"
#include "editor/WaveMonsterAttr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "library/widgets/ColorPick.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

namespace editor {
namespace {

using ConfigProtobuf::MapColor;
using ConfigProtobuf::MapData;

engine::Color colorOf(const MapColor& c) {
    return {c.r(), c.g(), c.b(), c.a()};
}

void store(MapColor& into, engine::Color c) {
    into.set_r(c.r);
    into.set_g(c.g);
    into.set_b(c.b);
    into.set_a(c.a);
}

// A null object is skipped, so callers can pass parts the template may lack.
void show(const std::shared_ptr<engine::GameObject>& object, bool on) {
    if (object) {
        object->setActive(on);
    }
}

} // namespace

void MapAttrUI::awake() {
    linkIfGiven(links, *this, mapImage, "mapImage");
    linkIfGiven(links, *this, mapIDText, "mapIDText");
    linkIfGiven(links, *this, roadImage, "roadImage");
    linkIfGiven(links, *this, roadColorBtn, "roadColorBtn");
    linkIfGiven(links, *this, okBtn, "okBtn");
    linkIfGiven(links, *this, goldAttr, "goldAttr");
    linkIfGiven(links, *this, limitTowerLv, "limitTowerLv");
    linkIfGiven(links, *this, temp, "temp");
    linkIfGiven(links, *this, cpUI, "cpUI");
    if (mapIDText) {
        WaveMonsterAttr::linkFieldLabels(*mapIDText);
    }
    if (links.has("ASTs")) {
        ASTs = links.findAll<engine::Toggle>(*this, "ASTs");
    }
    for (const auto& toggle : ASTs) {
        // A toggle without a child "Mark" keeps the graphic it already has.
        if (const engine::Transform* mark = toggle->transform().find("Mark")) {
            toggle->setGraphic(mark->gameObject().getComponent<engine::Image>());
        }
    }
    // A map without colours of its own shows these.
    if (mapImage) {
        // Both colours are read here because loadAttr later overwrites these same images with a
        // map's own colours.
        templateGround = mapImage->color;
    }
    if (roadImage) {
        templateRoad = roadImage->color;
    }
    bindings.bind(roadColorBtn, *this, &MapAttrUI::roadColorFun);
    bindings.bind(okBtn, *this, &MapAttrUI::okFun);
    if (limitTowerLv) {
        // The callback lives in a field this panel owns, so a strong pointer to the panel would
        // form a cycle and keep both alive.
        const std::weak_ptr<MapAttrUI> self = std::static_pointer_cast<MapAttrUI>(shared_from_this());
        limitTowerLv->call = [self] {
            if (const auto panel = self.lock(); panel && panel->alive()) {
                panel->limitTowerLvChangeFun();
            }
        };
    }
}

void MapAttrUI::start() {
    // onEnable does nothing until this is set, so being enabled before start loads no map; later
    // showings do load.
    started = true;
    show(cpUI ? cpUI->gameObjectPtr() : nullptr, false);
    gameObject().setActive(false);
}

void MapAttrUI::onEnable() {
    if (started) {
        loadAttr();
    }
}

void MapAttrUI::onDestroy() {
    bindings.clear();
    if (limitTowerLv) {
        limitTowerLv->call = nullptr;
    }
}

// Clones the template for each tower with a key up to and including 10055; 10056 gets no icon.
// Without the template or the configuration store _icons stays empty, and the next loadAttr tries
// again.
void MapAttrUI::buildIcons() {
    const auto pb = data::GameGlobalData::pbData();
    if (!temp || !pb) {
        return;
    }
    for (const auto& row : pb->getTowers()) {
        if (row.key() > kLastToggledTower) {
            continue;
        }
        const auto icon = temp->copyAsSibling();
        icon->gameObject().setActive(true);
        icon->setData(row.value());
        icon->selectT(false);
        _icons.push_back(icon);
    }
}

void MapAttrUI::loadAttr() {
    show(temp ? temp->gameObjectPtr() : nullptr, false);
    if (_icons.empty()) {
        buildIcons();
    }
    const MapData* map = MapEditorControl::openedMapData();
    if (map == nullptr) {
        // The widgets keep what they showed, but with no id okFun refuses to store them.
        loadedId.reset();
        return;
    }
    loadedId = map->id();
    if (goldAttr) {
        goldAttr->setData(map->gold(), 1, 10, 100, 0, 10000);
    }
    if (limitTowerLv) {
        limitTowerLv->setData(map->limittowerlv(), 1, 2, 3, 0, 3);
    }
    const auto& withheld = map->limittowerids();
    for (const auto& icon : _icons) {
        // A tower is withheld by level or by id. With a limit of 2, a level 3 tower is on even if
        // its id is not listed, while a level 1 tower is on only when it is listed.
        icon->selectT(map->limittowerlv() < icon->level ||
                      std::find(withheld.begin(), withheld.end(), icon->id) != withheld.end());
    }
    if (mapIDText) {
        // An image id of 0 shows as an empty field, which okFun stores as 1001.
        mapIDText->setText(map->mapimageid() > 0 ? std::to_string(map->mapimageid()) : std::string());
    }
    if (mapImage) {
        mapImage->color = map->has_mapbgcolor() ? colorOf(map->mapbgcolor()) : templateGround;
        if (mp) {
            mp->tint(mapImage->color);
        }
    }
    if (roadImage) {
        roadImage->color = map->has_roadcolor() ? colorOf(map->roadcolor()) : templateRoad;
    }
    showBackground(map->mapimageid());
    const auto& skills = map->limitactivetskillids();
    for (std::size_t i = 0; i < ASTs.size(); ++i) {
        const int id = kFirstActiveSkill + static_cast<int>(i);
        // The toggle's index gives the skill id: toggle 2 is on when 10002 is in the list.
        ASTs[i]->setIsOn(std::find(skills.begin(), skills.end(), id) != skills.end());
    }
}

// Ids up to and including 1000 leave the plane's picture as it is; 1001 is the first one passed
// on.
void MapAttrUI::showBackground(int imageId) {
    if (imageId > 1000 && mp) {
        mp->updateColor(imageId);
    }
}

void MapAttrUI::okFun() {
    // The target is the map the fields were loaded from, not the one selected now. It is looked up
    // afresh, so a map removed in the meantime gives null and nothing is stored.
    MapData* map = loadedId ? MapEditorControl::find(*loadedId) : nullptr;
    if (map == nullptr) {
        spdlog::error("map editor: no map loaded; nothing stored");
        return;
    }
    // Every field is read before anything is written, so a bad one leaves the map whole.
    const std::optional<int> gold = goldAttr ? goldAttr->tryNum() : std::optional<int>(map->gold());
    const std::optional<int> level =
        limitTowerLv ? limitTowerLv->tryNum() : std::optional<int>(map->limittowerlv());
    const std::string idText = mapIDText ? mapIDText->text() : std::string();
    // Empty text, which a missing field also gives, means 1001; other text has to parse as a whole
    // number.
    const std::optional<int> imageId = idText.empty() ? kDefaultImageId : WaveMonsterAttr::parseWhole(idText);
    for (const auto& [value, what] :
         {std::pair{gold, "gold"}, std::pair{level, "tower level"}, std::pair{imageId, "background id"}}) {
        if (!value) {
            spdlog::error("map editor: the {} is not a whole number; map {} unchanged", what, map->id());
            return;
        }
    }
    // The loop above returned on any empty value, so the three optionals can be dereferenced from
    // here on.
    map->set_mapimageid(*imageId);
    // Both colours are written even when they came from the template, so after OK the map has
    // colours of its own and later loads no longer fall back.
    store(*map->mutable_mapbgcolor(), mapImage ? mapImage->color : templateGround);
    store(*map->mutable_roadcolor(), roadImage ? roadImage->color : templateRoad);
    map->set_gold(*gold);
    map->set_life(kLife);
    map->set_limittowerlv(*level);

    // Ids the panel has no toggle for are kept after the toggled ones.
    std::vector<int> ids;
    for (const auto& icon : _icons) {
        if (icon->isOn()) {
            ids.push_back(icon->id);
        }
    }
    // With 10001 switched on and a stored list of 10001 and 10060, the first is skipped here
    // because it has a toggle and 10060 is appended, giving 10001, 10060.
    for (const int id : map->limittowerids()) {
        const bool toggled =
            std::any_of(_icons.begin(), _icons.end(), [id](const auto& i) { return i->id == id; });
        if (!toggled) {
            ids.push_back(id);
        }
    }
    // The old list is replaced only now because the loop above still reads it.
    map->mutable_limittowerids()->Assign(ids.begin(), ids.end());

    map->clear_limitactivetskillids();
    for (std::size_t i = 0; i < ASTs.size(); ++i) {
        // A switched-off skill is stored as 0, so the list keeps one entry per toggle: with only
        // the second of three on it holds 0, 10001, 0. loadAttr never matches the zeros, as its
        // ids start at 10000.
        map->add_limitactivetskillids(ASTs[i]->isOn() ? kFirstActiveSkill + static_cast<int>(i) : 0);
    }
    MapEditorControl::saveMapData();
    gameObject().setActive(false);
    showBackground(*imageId);
}

// Sets the toggles from the level alone: with 2 entered, level 3 towers go on and level 1 and 2
// towers go off, whatever was chosen by hand or listed in the map.
void MapAttrUI::limitTowerLvChangeFun() {
    const int n = limitTowerLv ? limitTowerLv->getNum() : 0;
    for (const auto& icon : _icons) {
        icon->selectT(n < icon->level);
    }
}

void MapAttrUI::roadColorFun() {
    if (!cpUI) {
        return;
    }
    const std::weak_ptr<MapAttrUI> self = std::static_pointer_cast<MapAttrUI>(shared_from_this());
    cpUI->call = [self](engine::Color c) {
        if (const auto panel = self.lock(); panel && panel->alive()) {
            panel->setRoadColor(c);
        }
    };
    // The picker starts from the road's colour, so closing it without a pick changes nothing.
    if (cpUI->cp && cpUI->cp->Paint && roadImage) {
        cpUI->cp->Paint->color = roadImage->color;
    }
    cpUI->gameObject().setActive(true);
}

// Changes the drawn road and the panel's sample only. okFun later reads the colour from roadImage.
void MapAttrUI::setRoadColor(engine::Color c) {
    if (roadUI) {
        roadUI->updateRoadColor(c);
    }
    if (roadImage) {
        roadImage->color = c;
    }
}

} // namespace editor
