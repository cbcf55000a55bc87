/*
 * Fills the unit panel from one record: its type decides the icon atlas and which rows are hidden,
 * and its id picks the picture from that atlas. The panel is reused from one unit to the next, so
 * rows and texts are set anew on each call, while the atlas is kept for as long as the kind stays
 * the same. The widgets are linked in awake(), and nothing here follows the unit afterwards, so
 * new values need another setData().
 */
#include "screens/battle/SelectEntityInfo.h"

#include "data/GameConst.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ScreenLabels.h"
#include "screens/battle/IconAtlas.h"

#include <spdlog/spdlog.h>

#include <initializer_list>

namespace screens {
namespace {

using battle::EntityInfoData;

void showRows(std::initializer_list<std::shared_ptr<engine::GameObject>> rows, bool shown) {
    for (const auto& row : rows) {
        setShown(row, shown);
    }
}

} // namespace

// The Text links are the values to write, the GO links are the whole rows that setData() shows or
// hides.
void SelectEntityInfo::awake() {
    icon = links.find<engine::Image>(*this, "icon");
    nameText = links.find<engine::Text>(*this, "nameText");
    hpText = links.find<engine::Text>(*this, "hpText");
    atkText = links.find<engine::Text>(*this, "atkText");
    atkSpeedText = links.find<engine::Text>(*this, "atkSpeedText");
    atkRangeText = links.find<engine::Text>(*this, "atkRangeText");
    speedText = links.find<engine::Text>(*this, "speedText");
    defText = links.find<engine::Text>(*this, "defText");
    magicDefText = links.find<engine::Text>(*this, "magicDefText");
    lifeText = links.find<engine::Text>(*this, "lifeText");
    hpGO = links.findObject(*this, "hpGO");
    atkGO = links.findObject(*this, "atkGO");
    atkSpeedGO = links.findObject(*this, "atkSpeedGO");
    atkRangeGO = links.findObject(*this, "atkRangeGO");
    speedGO = links.findObject(*this, "speedGO");
    defGO = links.findObject(*this, "defGO");
    magicDefGO = links.findObject(*this, "magicDefGO");
    lifeGO = links.findObject(*this, "lifeGO");
}

void SelectEntityInfo::setData(const EntityInfoData& d) {
    // All rows come back on before the kind hides its own. Without this, a soldier picked after a
    // tower would still lack the health and defence rows that the tower had hidden.
    showRows({hpGO, atkGO, atkSpeedGO, atkRangeGO, speedGO, defGO, magicDefGO, lifeGO}, true);
    switch (d.type) {
    case EntityInfoData::type_enemy:
        useAtlas(data::GameConst::monsterIcon_Path);
        showRows({atkRangeGO}, false);
        break;
    case EntityInfoData::type_soldier:
        useAtlas(data::GameConst::soldierIcon_Path);
        showRows({speedGO, lifeGO, atkRangeGO}, false);
        break;
    case EntityInfoData::type_tower:
        useAtlas(data::GameConst::towerIcon_Path);
        showRows({hpGO, lifeGO, speedGO, defGO, magicDefGO}, false);
        break;
    // No row is hidden for an unknown type, and the atlas of the record before it stays in use.
    default:
        spdlog::error("SelectEntityInfo::setData: a record of type {}; the previous picture stays", d.type);
        break;
    }
    // This has to follow the switch, which is where the atlas for this kind is chosen. Texts of
    // hidden rows are written too, which does no harm as setData() rewrites them before a row is
    // shown again.
    IconAtlas::show(icon, _textureAtals, d.id);
    setLabel(nameText, d.name);
    setLabel(hpText, d.hp);
    setLabel(atkText, d.atk);
    setLabel(atkSpeedText, d.atkSpeed);
    setLabel(atkRangeText, d.atkRange);
    setLabel(speedText, d.speed);
    setLabel(defText, d.def);
    setLabel(magicDefText, d.magicDef);
    setLabel(lifeText, d.life);
}

// One atlas is remembered, not one per kind: tower, tower, monster, tower makes three loads, the
// second tower reusing the first one's. A null atlas is asked for again even under the same path.
// The path is stored after the load, so a load that throws does not leave the new path paired with
// the old atlas.
void SelectEntityInfo::useAtlas(const std::string& path) {
    // Loaded once per kind in a row: each load would record the panel as an owner again.
    if (path != _atlasPath || !_textureAtals) {
        _textureAtals = IconAtlas::load(*this, path);
        _atlasPath = path;
    }
}

} // namespace screens
