#include "data/ActiveSkills.h"

#include "data/ActiveSkillMakers.h"
#include "data/GameGlobalData.h"

namespace data {

std::shared_ptr<IActiveSkill> ActiveSkills::get(int id) {
    for (const auto& [skillId, skill] : skills) {
        if (skillId == id) {
            return skill;
        }
    }
    auto skill = ActiveSkillMakers::make(id, GameGlobalData::getSkillLv(id));
    if (skill) {
        skills.emplace_back(id, skill);
        GameGlobalData::followActiveSkill(id, skill);
    }
    return skill;
}

void ActiveSkills::OnFrameUpdate() {
    // By index with a held reference: a step may request a new active skill, which appends.
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const auto skill = skills[i].second;
        skill->OnFrameUpdate();
    }
}

void ActiveSkills::finishAll() {
    auto finished = std::move(skills);
    skills.clear();
    for (const auto& [id, skill] : finished) {
        skill->Finish();
    }
}

} // namespace data
