#pragma once

#include "battle/buffs/BuffSlot.h"
#include "battle/skills/Skill.h"
#include "battle/units/GameEntity.h"
#include "engine/math/Vector3.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

namespace battle {

class GroundPoolBuff;

// The deliveries the skill kinds share: a buff offered on a hit, a thorn or a flying sword that
// strikes on arrival, and a timed mark over a unit.
class SkillStrike final {
public:
    static inline const std::string kThornPath =
        "assets/gamelogic/res/prefab/effect/towerEffect/thorns.prefab";
    static inline const std::string kSwordPath =
        "assets/gamelogic/res/prefab/effect/towerEffect/feijian.prefab";

    SkillStrike() = delete;

    // A new buff of kind T on `target`'s slot from `skill`'s owner, at the skill's level, with its
    // counts; logs "释放buff:" and `className`.
    template <class T>
    static void offerBuff(const Skill& skill, const std::shared_ptr<GameEntity>& target, int duration,
                          int interval, const char* className);
    // A thorn from `from` at `target` that hands the target to `skill`'s SingleAttack on arrival;
    // nothing (logged) when the pool gives none.
    static void throwThorn(Skill& skill, engine::Vector3 from, const std::shared_ptr<GameEntity>& target);
    // A thorn from the owner's attack start point at each unit of `at` that still exists.
    static void throwThorns(Skill& skill, const std::vector<UnitRef<GameEntity>>& at);
    // A flying sword from `from` at `target` after `delayFrame` steps, turned so its back points
    // up, handing the target to `skill`'s SingleAttack on its strike.
    static void flySword(Skill& skill, engine::Vector3 from, const std::shared_ptr<GameEntity>& target,
                         int delayFrame);
    // A mark of the template at `path` (a UnitMark kind) standing at `on` for `totalFrame` steps,
    // with no callback.
    static void markUnit(const Skill& skill, const std::string& path, int totalFrame,
                         const std::shared_ptr<GameEntity>& on);
    // A mark of `path` over the first target for `markFrames` steps, the strike on every target,
    // then on every unit around where the first stood. Nothing without a first target.
    static void strikeAround(Skill& skill, const std::string& path, int markFrames);
    // `pool` on the owner's own slot, where the first target stands, at the skill's level and with
    // its counts, so the owner's removal ends it. Nothing without an owner slot or a first target.
    static void placePool(Skill& skill, const std::shared_ptr<GroundPoolBuff>& pool, int duration,
                          int interval);

private:
    static std::shared_ptr<GameEntity> owner(const Skill& skill);
};

template <class T>
void SkillStrike::offerBuff(const Skill& skill, const std::shared_ptr<GameEntity>& target, int duration,
                            int interval, const char* className) {
    if (!target || !target->buffs) {
        return;
    }
    spdlog::info("释放buff:{}", className);
    auto buff = std::make_shared<T>();
    buff->self = owner(skill);
    buff->target = target;
    buff->level = skill.level;
    buff->duration = duration;
    buff->attackIntervalFrame = interval;
    target->buffs->AddBuff(buff);
}

} // namespace battle
