#pragma once

#include "battle/units/WalkList.h"

#include <memory>

namespace battle {

class Skill;

// The skills of one unit, in the order they were added. The unit makes it when it is made,
// ticks it after its buff slot, and clears it when it is removed; adding a skill opens a
// cleared slot again. Any tick may add or remove any skill: each skill is ticked at most once a
// step, and one added during a step is first ticked by the next.
class SkillSlot final {
public:
    // A skill the slot holds already is refused with a log line.
    void AddSkill(const std::shared_ptr<Skill>& skill);
    // Takes the skill out without finishing it.
    void RemoveSkill(const std::shared_ptr<Skill>& skill);
    // Null (logged) for an index outside the list.
    std::shared_ptr<Skill> GetSkillByIndex(int index) const;
    // The first skill of that ID, or null.
    std::shared_ptr<Skill> GetSkillById(int id) const;
    // Closes the slot and finishes every skill, first to last.
    void Clear();
    // Removes finished skills and ticks the others, from the last to the first.
    void OnFrameUpdate();

    bool isFinish() const { return _isFinish; }
    const WalkList<Skill>& skills() const { return list; }

private:
    // Before the list, beside its start: the step of an idle slot reads one cache line.
    bool _isFinish = false;
    WalkList<Skill> list;
};

} // namespace battle
