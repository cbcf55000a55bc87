#include "battle/skills/SkillSlot.h"

#include "battle/skills/Skill.h"
#include "battle/units/FinishAll.h"

#include <spdlog/spdlog.h>

namespace battle {

void SkillSlot::AddSkill(const std::shared_ptr<Skill>& skill) {
    if (!skill) {
        return;
    }
    if (!list.add(skill)) {
        spdlog::error("SkillSlot.AddSkill: skill {} is in the slot already", skill->ID);
        return;
    }
    _isFinish = false;
}

void SkillSlot::RemoveSkill(const std::shared_ptr<Skill>& skill) {
    list.remove(skill.get());
}

std::shared_ptr<Skill> SkillSlot::GetSkillByIndex(int index) const {
    auto skill = index < 0 ? nullptr : list.at(static_cast<std::size_t>(index));
    if (!skill) {
        spdlog::error("SkillSlot.GetSkillByIndex({}): the slot has {} skills", index, list.size());
    }
    return skill;
}

std::shared_ptr<Skill> SkillSlot::GetSkillById(int id) const {
    return list.find([id](const Skill& s) { return s.ID == id; });
}

void SkillSlot::Clear() {
    _isFinish = true;
    finishAll(list);
}

void SkillSlot::OnFrameUpdate() {
    if (_isFinish) {
        return;
    }
    // A clear during the walk empties every place, which ends it; a skill added after it, which
    // opens the slot again, is as new as the walk and waits for the next.
    list.walkFromLast([](Skill& skill) {
        if (skill.isFinish) {
            return WalkOn::RemoveThis;
        }
        skill.OnFrameUpdate();
        return WalkOn::Next;
    });
}

} // namespace battle
