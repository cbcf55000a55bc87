#pragma once

#include <functional>
#include <map>
#include <memory>

namespace battle {

class GameEntity;
class Skill;

// The skill kinds by skill id: what a unit's skill set-up asks for a skill of an id. Each kind
// registers its maker from the battle registration at start-up. Static; tests reset it.
class SkillRegistry final {
public:
    // Makes a skill of one kind at `level` owned by `owner`.
    using Maker = std::function<std::shared_ptr<Skill>(int level, const std::shared_ptr<GameEntity>& owner)>;

    SkillRegistry() = delete;

    // A second maker for an id replaces the first; an empty maker is refused (logged).
    static void add(int skillId, Maker maker);
    // A new skill of `skillId`; null, logged, for an id without a maker or one whose skill
    // cannot be made (the configuration lacks its row).
    static std::shared_ptr<Skill> make(int skillId, int level, const std::shared_ptr<GameEntity>& owner);
    static bool has(int skillId);
    // Forgets every maker, for tests.
    static void reset();

private:
    static std::map<int, Maker>& makers();
};

} // namespace battle
