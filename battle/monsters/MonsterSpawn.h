#pragma once

#include "engine/math/Vector3.h"

#include <memory>

namespace flow {
class Level;
}

namespace battle {

class Enemy;

// Making a monster of a row and placing it in a level: the waves send theirs through it, and so
// do the monsters that summon or spawn others.
class MonsterSpawn final {
public:
    // Monsters that monsters may make in one battle; the shipped waves stay far below it.
    static constexpr int kMaxSummons = 60;

    MonsterSpawn() = delete;

    // Monster `id` from its row's template, named "monster", of `level`, at `position`, entering
    // at root `mgcX` in lane `mgcY` (-1 draws a lane from the battle's stream), its path agent on
    // the level's graph; not a boss, not joined yet. Null when the id has no row (logged as
    // `who`'s) or the template cannot be made.
    static std::shared_ptr<Enemy> make(const std::shared_ptr<flow::Level>& level, int id, int mgcX, int mgcY,
                                       engine::Vector3 position, const char* who);

    // Monster `id` made by `parent` at `position`, on its root and lane, marked summoned and
    // joined to its level. Null when `parent` was summoned itself or stands in no level, when the
    // level's cap is reached (logged once a level), or when make gives none.
    static std::shared_ptr<Enemy> summon(const Enemy& parent, int id, engine::Vector3 position);
};

} // namespace battle
