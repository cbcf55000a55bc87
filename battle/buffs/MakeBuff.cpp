/*
 * Looks the id up in the buff table, lets the maker build the kind from `params`, then fills in
 * the fields shared by the buffs.
 */
#include "battle/buffs/MakeBuff.h"

#include "battle/buffs/Buff.h"
#include "battle/units/GameEntity.h"

#include <spdlog/spdlog.h>

namespace battle {

std::shared_ptr<Buff> makeBuff(int buffId, const data::BuffParams& params,
                               const std::shared_ptr<GameEntity>& self,
                               const std::shared_ptr<GameEntity>& target) {
    const auto& table = data::GameConst::Buffs();
    if (!table.contains(buffId)) {
        spdlog::error("makeBuff: the buff table has no kind for buff {}", buffId);
        return nullptr;
    }
    auto buff = std::dynamic_pointer_cast<Buff>(table.at(buffId)(params));
    // Also catches a maker that returned null, since casting null gives null.
    if (!buff) {
        spdlog::error("makeBuff: the maker of buff {} gave no battle buff", buffId);
        return nullptr;
    }
    // Set after the maker has run, so these values win over any it gave the same fields.
    buff->duration = params.duration;
    buff->attackIntervalFrame = params.attackIntervalFrame;
    buff->level = params.level;
    buff->self = self;
    buff->target = target;
    return buff;
}

} // namespace battle
