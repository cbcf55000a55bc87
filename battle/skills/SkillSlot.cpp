#include "battle/skills/SkillSlot.h"

#include "battle/skills/Skill.h"
#include "battle/units/SlotWalk.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace battle {

void SkillSlot::AddSkill(const std::shared_ptr<Skill>& skill) {
    if (!skill) {
        return;
    }
    list.push_back(skill);
    _isFinish = false;
}

void SkillSlot::RemoveSkill(const std::shared_ptr<Skill>& skill) {
    if (const auto it = std::find(list.begin(), list.end(), skill); it != list.end()) {
        list.erase(it);
    }
}

std::shared_ptr<Skill> SkillSlot::GetSkillByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        spdlog::error("SkillSlot.GetSkillByIndex({}): the slot has {} skills", index, list.size());
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)];
}

std::shared_ptr<Skill> SkillSlot::GetSkillById(int id) const {
    const auto it = std::find_if(list.begin(), list.end(), [id](const auto& s) { return s->ID == id; });
    return it == list.end() ? nullptr : *it;
}

void SkillSlot::Clear() {
    _isFinish = true;
    ++clears;
    finishAll(list);
}

void SkillSlot::OnFrameUpdate() {
    if (_isFinish) {
        return;
    }
    // A clear during the walk ends it, even when a skill added afterwards reopened the slot.
    const unsigned walk = clears;
    tickFromLast(list, [&] { return _isFinish || clears != walk; });
}

} // namespace battle
