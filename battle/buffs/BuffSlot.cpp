/*
 * Decides which buffs a unit takes and ticks those it holds. AddBuff checks `silence`, then the
 * closed flag, then the level of a buff with the same id, and starts what it accepts. Finished
 * buffs stay listed until the next OnFrameUpdate takes them out.
 */
#include "battle/buffs/BuffSlot.h"

#include "battle/buffs/Buff.h"
#include "battle/units/FinishAll.h"

#include <spdlog/spdlog.h>

namespace battle {

void BuffSlot::AddBuff(const std::shared_ptr<Buff>& buff) {
    if (!buff || silence) {
        return;
    }
    if (_isFinish) {
        spdlog::warn("buff槽结束运转了不能添加buff:{}", buff->GetId());
        return;
    }
    const int id = buff->GetId();
    if (const auto same = list.find([id](Buff& b) { return b.GetId() == id; })) {
        // Equal levels replace: against a running level 2, level 1 is refused while 2 and 3 take
        // over and start their duration afresh.
        if (buff->level < same->level) {
            return;
        }
        // The old undo runs before the new change, so the new one applies to the restored value.
        list.replace(same.get(), buff);
        same->Finish();
        buff->run();
        return;
    }
    // Listed before it runs, because run may act on this slot: DaDaoBiJingBuff ends every listed
    // buff except itself.
    list.add(buff);
    buff->run();
}

bool BuffSlot::hasBuff(int buffId) const {
    return list.find([buffId](Buff& b) { return b.GetId() == buffId; }) != nullptr;
}

void BuffSlot::RemoveBuff(const std::shared_ptr<Buff>& buff) {
    // No undo runs here, so the buff's changes stay on the unit until something finishes it.
    list.remove(buff.get());
}

void BuffSlot::RemoveAllBuff(const std::shared_ptr<Buff>& except) {
    list.walkFromLast([&except](Buff& buff) {
        if (&buff == except.get()) {
            return WalkOn::Next;
        }
        buff.Finish();
        return WalkOn::RemoveThis;
    });
}

void BuffSlot::Clear() {
    // Set before the buffs finish, so that a buff offered by one of their undos is refused.
    _isFinish = true;
    finishAll(list);
}

void BuffSlot::OnFrameUpdate() {
    if (_isFinish) {
        return;
    }
    // A clear during the walk empties every place, which ends it.
    list.walkFromLast([](Buff& buff) {
        if (buff.isFinish) {
            return WalkOn::RemoveThis;
        }
        buff.OnFrameUpdate();
        return WalkOn::Next;
    });
}

} // namespace battle
