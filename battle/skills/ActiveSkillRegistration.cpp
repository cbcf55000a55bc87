/*
 * Supplies data::ActiveSkillMakers with two instances of one template: the plain maker for
 * ActiveSkill and a keyed one for SummonGuardActiveSkill.
 */
#include "battle/skills/ActiveSkillRegistration.h"

#include "battle/skills/ActiveSkill.h"
#include "battle/skills/SummonGuardActiveSkill.h"
#include "data/ActiveSkillMakers.h"

#include <spdlog/spdlog.h>

#include <exception>
#include <memory>

namespace battle {
namespace {

// An id without a row is logged and makes nothing.
template <class Kind>
std::shared_ptr<data::IActiveSkill> make(int id, int level) {
    try {
        return std::make_shared<Kind>(id, level);
    } catch (const std::exception& error) {
        // The exception ends here, so callers of a maker must expect null. Anything thrown that
        // does not derive from std::exception still passes through.
        spdlog::error("Active skill {}: {}", id, error.what());
        return nullptr;
    }
}

} // namespace

void registerActiveSkills() {
    data::ActiveSkillMakers::setPlain(&make<ActiveSkill>);
    data::ActiveSkillMakers::kinds().add(SummonGuardActiveSkill::kId, &make<SummonGuardActiveSkill>);
}

} // namespace battle
