/*
 * Shows one tower as a picture with a toggle. A cell gets its parts from template links in awake,
 * or from copyAsSibling, which finds them by name in a copied object. setData then records the
 * tower and picks its sprite from the atlas loaded in awake.
 */
#include "editor/MapAttrTowerIcon.h"

#include "data/GameConst.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "library/widgets/TextureAtals.h"
#include "screens/UIClone.h"
#include "screens/battle/IconAtlas.h"

#include <string>

namespace editor {

void MapAttrTowerIcon::awake() {
    if (links.has("icon")) {
        icon = links.find<engine::Image>(*this, "icon");
    }
    if (links.has("t")) {
        t = links.find<engine::Toggle>(*this, "t");
    }
    markToggle();
    ta = screens::IconAtlas::load(*this, data::GameConst::towerIcon_Path);
}

void MapAttrTowerIcon::markToggle() {
    if (!t) {
        return;
    }
    if (const engine::Transform* mark = t->transform().find("Mark")) {
        t->setGraphic(mark->gameObject().getComponent<engine::Image>());
    }
}

std::shared_ptr<MapAttrTowerIcon> MapAttrTowerIcon::copyAsSibling() const {
    // A cell without a parent takes its copy as its own child.
    engine::Transform* parent = transform().parent();
    const auto object = screens::UIClone::copy(gameObject(), parent != nullptr ? *parent : transform());
    auto cell = object->addComponent<MapAttrTowerIcon>();
    cell->t = object->addComponent<engine::Toggle>();
    cell->markToggle();
    if (const engine::Transform* picture = object->transform().find("Icon")) {
        cell->icon = picture->gameObject().getComponent<engine::Image>();
    }
    // Activated last, when the toggle, its mark and the icon are already linked.
    object->setActive(true);
    return cell;
}

void MapAttrTowerIcon::onDestroy() {
    ta.reset();
}

void MapAttrTowerIcon::setData(const ConfigProtobuf::TowerConfig& tc) {
    level = tc.level();
    id = tc.id();
    // The template's cell size stands, whatever the picture's size.
    if (icon && ta) {
        // Sprites are named by tower id, so id 12 shows "12". Without an icon or atlas, level and
        // id are still recorded.
        icon->sprite = ta->getSpriteByName(std::to_string(id));
    }
}

void MapAttrTowerIcon::selectT(bool b) {
    if (t) {
        t->setIsOn(b);
    }
}

bool MapAttrTowerIcon::isOn() const {
    // A cell without a toggle counts as off.
    return t && t->isOn();
}

} // namespace editor
