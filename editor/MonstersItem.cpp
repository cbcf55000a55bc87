/*
 * Fills one row of the group list from a pointer to the wave's record. awake fetches the icon
 * atlas and the config table, and SetData reads both: the monster's id picks the picture and,
 * through monsterGold, the price that rowText multiplies by the group's size.
 */
#include "editor/MonstersItem.h"

#include "data/DataManager.h"
#include "data/PBData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "screens/battle/IconAtlas.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace editor {

namespace {
constexpr const char* kMonsterAtlas = "assets/gamelogic/res/image/monsterIconAtlas.asset";
}

void MonstersItem::awake() {
    ta = screens::IconAtlas::load(*this, kMonsterAtlas);
    _pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
}

void MonstersItem::onDestroy() {
    ta.reset();
    _pb.reset();
    UIListItem::onDestroy();
}

int MonstersItem::monsterGold(const data::PBData* pb, int monsterId) {
    const ConfigProtobuf::MonsterConfig* row =
        pb != nullptr && pb->configs ? pb->getMonsters().find(monsterId) : nullptr;
    // A missing table, a table without configs and an unknown id all end here.
    if (row == nullptr) {
        spdlog::warn("map editor: no monster row for id {}; its gold counts 0", monsterId);
        return 0;
    }
    return row->gold();
}

std::string MonstersItem::rowText(const ConfigProtobuf::WaveMonster& group, int gold) {
    // Widened before the multiplication, so a large group does not overflow int: 100000 monsters
    // at 30000 gold give 3000000000.
    return fmt::format("x:{0},y:{1},num:{2},\nd:{3},interval:{4},gold:{5}", group.x(), group.y(),
                       group.monsternum(), group.delay(), group.interval(),
                       static_cast<long long>(group.monsternum()) * gold);
}

void MonstersItem::SetData(const library::ListEntry& entry) {
    const auto* row = entry.get<ConfigProtobuf::WaveMonster*>();
    // An entry that yields no record pointer, or a null one, leaves the row as it was.
    if (row == nullptr || *row == nullptr) {
        return;
    }
    const ConfigProtobuf::WaveMonster& group = **row;
    screens::IconAtlas::show(icon, ta, group.monsterid());
    if (icon) {
        // The picture is hidden while the atlas gave no sprite, and comes back once a later record
        // has one.
        icon->gameObject().setActive(icon->sprite != nullptr);
    }
    if (indexText) {
        indexText->text = rowText(group, monsterGold(_pb.get(), group.monsterid()));
    }
}

void MonstersItem::selected(bool b) {
    if (selectImage) {
        selectImage->gameObject().setActive(b);
    }
}

} // namespace editor
