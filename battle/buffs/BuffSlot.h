#pragma once

#include <memory>
#include <vector>

namespace battle {

class Buff;

// The buffs one unit carries, at most one per id, in the order they were added. The unit makes
// it when it is made, ticks it first in each of its steps and clears it when it is removed; a
// cleared slot stays closed.
class BuffSlot final {
public:
    // Dropped without a word while `silence` is set; dropped with a log line once the slot is
    // closed. A buff of an id the slot carries replaces it unless its level is lower.
    void AddBuff(const std::shared_ptr<Buff>& buff);
    // True also for a buff that finished in this step, until the slot's next tick.
    bool hasBuff(int buffId) const;
    // Takes the buff out without finishing it.
    void RemoveBuff(const std::shared_ptr<Buff>& buff);
    // Finishes and removes every buff but `except`, from the last to the first.
    void RemoveAllBuff(const std::shared_ptr<Buff>& except);
    // Closes the slot and finishes every buff, first to last.
    void Clear();
    // Removes finished buffs and ticks the others, from the last to the first; buffs added
    // meanwhile are first ticked at the next step.
    void OnFrameUpdate();

    bool isFinish() const { return _isFinish; }
    const std::vector<std::shared_ptr<Buff>>& buffs() const { return list; }

    bool silence = false;

private:
    std::vector<std::shared_ptr<Buff>> list;
    bool _isFinish = false;
};

} // namespace battle
