#pragma once

#include <memory>
#include <vector>

namespace battle {

class Skill;

// The skills of one unit, in the order they were added. The unit makes it when it is made,
// ticks it after its buff slot, and clears it when it is removed; adding a skill opens a
// cleared slot again.
class SkillSlot final {
public:
    void AddSkill(const std::shared_ptr<Skill>& skill);
    // Takes the first occurrence out without finishing it.
    void RemoveSkill(const std::shared_ptr<Skill>& skill);
    // Null (logged) for an index outside the list.
    std::shared_ptr<Skill> GetSkillByIndex(int index) const;
    // The first skill of that ID, or null.
    std::shared_ptr<Skill> GetSkillById(int id) const;
    // Closes the slot and finishes every skill, first to last.
    void Clear();
    // Removes finished skills and ticks the others, from the last to the first; skills added
    // meanwhile are first ticked at the next step.
    void OnFrameUpdate();

    bool isFinish() const { return _isFinish; }
    const std::vector<std::shared_ptr<Skill>>& skills() const { return list; }

private:
    std::vector<std::shared_ptr<Skill>> list;
    bool _isFinish = false;
    unsigned clears = 0;
};

} // namespace battle
