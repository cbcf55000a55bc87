/*
 * Follows a new monster's id to its config row, and the row's wuxing() number to one pair of
 * pictures. awake fills both picture lists and fetches the table before it listens for
 * monster_create, start hides the pairs until a monster comes, and onDestroy unbinds and lets the
 * table go.
 */
#include "screens/battle/CheckWuXing.h"

#include "data/DataManager.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "engine/scene/GameObject.h"

#include <spdlog/spdlog.h>

namespace screens {
namespace {

// The range and null checks let callers use fixed indexes on lists that may be shorter or have
// gaps.
void setShown(const std::vector<std::shared_ptr<engine::GameObject>>& objects, std::size_t i, bool shown) {
    if (i < objects.size() && objects[i]) {
        objects[i]->setActive(shown);
    }
}

} // namespace

void CheckWuXing::awake() {
    left = links.findObjects(*this, "left");
    right = links.findObjects(*this, "right");
    pb = std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    bindings.listen(data::GameLogicEventConst::monster_create, *this, &CheckWuXing::monsterCreate);
}

void CheckWuXing::start() {
    for (std::size_t i = 0; i < left.size(); ++i) {
        setShown(left, i, false);
        setShown(right, i, false);
    }
}

void CheckWuXing::onDestroy() {
    bindings.clear();
    pb.reset();
}

void CheckWuXing::monsterCreate(const std::string& /*eventName*/, std::any& data) {
    const int* id = std::any_cast<int>(&data);
    if (id == nullptr) {
        spdlog::error("CheckWuXing: a new monster given by something other than its int id");
        return;
    }
    const ConfigProtobuf::MonsterConfig* row = pb ? pb->getMonsters().find(*id) : nullptr;
    if (row == nullptr) {
        spdlog::error("CheckWuXing: no monster row {}", *id);
        return;
    }
    show(row->wuxing());
}

void CheckWuXing::show(int e) {
    for (std::size_t i = 0; i < 5; ++i) {
        // Elements count from 1 and indexes from 0: e = 3 shows index 2 alone, while 0 or 6
        // matches no index and hides all five pairs.
        const bool shown = static_cast<int>(i) == e - 1;
        setShown(left, i, shown);
        setShown(right, i, shown);
    }
}

} // namespace screens
