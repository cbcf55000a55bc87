#pragma once

#include "data/IActiveSkill.h"

#include <memory>
#include <utility>
#include <vector>

namespace data {

// The active skills of one battle: made on first request at the player's level, stepped with
// the battle's logic steps and finished when the battle goes, so a skill's cool-down, guards
// and targets never outlive their level.
class ActiveSkills final {
public:
    ActiveSkills() = default;
    ActiveSkills(const ActiveSkills&) = delete;
    ActiveSkills& operator=(const ActiveSkills&) = delete;

    // Made through ActiveSkillMakers at GameGlobalData::getSkillLv(id) and followed by the
    // progress state so an upgrade reaches it; null (logged, not held) when nothing makes it.
    std::shared_ptr<IActiveSkill> get(int id);
    // One logic step for every skill, in the order they were first requested.
    void OnFrameUpdate();
    // Every skill finished and forgotten.
    void finishAll();
    bool empty() const { return skills.empty(); }

private:
    std::vector<std::pair<int, std::shared_ptr<IActiveSkill>>> skills;
};

} // namespace data
