/*
 * Builds a monster from its table row and, for monsters that summon, adds it to the parent's
 * level. summon checks the parent and the level's summon count first, then hands the work to make.
 * make does not join the monster to the level, so its caller can still set fields before the start
 * hook runs.
 */
#include "battle/monsters/MonsterSpawn.h"

#include "battle/monsters/Enemy.h"
#include "data/DataManager.h"
#include "data/PBData.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <spdlog/spdlog.h>

namespace battle {
namespace {

// A road's lanes: 0, 1 (the centre) and 2.
constexpr int kLanes = 3;

} // namespace

std::shared_ptr<Enemy> MonsterSpawn::make(const std::shared_ptr<flow::Level>& level, int id, int mgcX,
                                          int mgcY, engine::Vector3 position, const char* who) {
    if (!level) {
        return nullptr;
    }
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    // A missing table and a missing row end the same way: row stays null and the error below is
    // logged.
    const ConfigProtobuf::MonsterConfig* row = store ? store->getMonsters().find(id) : nullptr;
    if (row == nullptr) {
        spdlog::error("{}: monster {} has no row in the monster table; none sent", who, id);
        return nullptr;
    }
    const auto e = flow::GameControl::CreatePrefab<Enemy>("monster", row->prefabpath());
    if (!e) {
        return nullptr;
    }
    e->id = id;
    e->currentLevel = level;
    e->mgcX = mgcX;
    // The battle's random stream is drawn only for -1; a given lane leaves the later draws as they
    // were.
    e->mgcY = mgcY == -1 ? level->battle().random().range(0, kLanes) : mgcY;
    e->transform().setPosition(position);
    e->setWaypointPath(level->sharedGraph());
    e->isBoss = false;
    return e;
}

std::shared_ptr<Enemy> MonsterSpawn::summon(const Enemy& parent, int id, engine::Vector3 position) {
    const auto level = parent.level();
    // A summoned monster makes none itself, so a chain ends after one generation.
    if (parent.summoned || !level) {
        return nullptr;
    }
    const flow::SummonSlot slot = level->units().summonSlot(kMaxSummons);
    if (slot != flow::SummonSlot::Free) {
        if (slot == flow::SummonSlot::FirstFull) {
            spdlog::warn("MonsterSpawn: {} monsters made by monsters in this battle; no more are made",
                         kMaxSummons);
        }
        return nullptr;
    }
    const auto e = make(level, id, parent.mgcX, parent.mgcY, position, "MonsterSpawn");
    if (!e) {
        return nullptr;
    }
    // Taken only once make has succeeded, so an id without a row uses up none of the 60.
    level->units().takeSummonSlot();
    // Before it joins: its start hook runs as it joins, and it must never summon in its turn.
    e->summoned = true;
    level->AddEnemy(e);
    return e;
}

} // namespace battle
