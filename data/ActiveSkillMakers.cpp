/*
 * Chooses between one maker for plain ids and a table of makers for ids with their own class, then
 * runs the chosen one. Both are function-local statics, built on first use, so registration does
 * not depend on the order in which source files are initialised. After clear, makers must be
 * registered again before make can succeed.
 */
#include "data/ActiveSkillMakers.h"

#include <spdlog/spdlog.h>

namespace data {

void ActiveSkillMakers::setPlain(Maker maker) {
    plain() = std::move(maker);
}

FactoryTable<ActiveSkillMakers::Maker>& ActiveSkillMakers::kinds() {
    static FactoryTable<Maker> table({10002});
    return table;
}

std::shared_ptr<IActiveSkill> ActiveSkillMakers::make(int id, int level) {
    // A kind with its own class is never made plain: a missing registration is a fault.
    const bool ownKind = id == SummonGuardId;
    const Maker* maker = ownKind ? (kinds().contains(id) ? &kinds().at(id) : nullptr) : &plain();
    // An empty std::function is tested before the call, since calling it would throw
    // std::bad_function_call.
    std::shared_ptr<IActiveSkill> skill = maker && *maker ? (*maker)(id, level) : nullptr;
    if (!skill) {
        spdlog::error("ActiveSkillMakers: no active skill made for id {}", id);
    }
    return skill;
}

void ActiveSkillMakers::clear() {
    kinds().clear();
    plain() = nullptr;
}

ActiveSkillMakers::Maker& ActiveSkillMakers::plain() {
    static Maker maker;
    return maker;
}

} // namespace data
