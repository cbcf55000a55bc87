#include "battle/buffs/BuffSlot.h"

#include "battle/buffs/Buff.h"
#include "battle/units/SlotWalk.h"

#include <spdlog/spdlog.h>

#include <algorithm>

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
    const auto same =
        std::find_if(list.begin(), list.end(), [id](const auto& b) { return b->GetId() == id; });
    if (same != list.end()) {
        if (buff->level < (*same)->level) {
            return;
        }
        // The old undo runs before the new change, so the new one applies to the restored value.
        const std::shared_ptr<Buff> old = *same;
        *same = buff;
        old->Finish();
        buff->run();
        return;
    }
    list.push_back(buff);
    buff->run();
}

bool BuffSlot::hasBuff(int buffId) const {
    return std::any_of(list.begin(), list.end(), [buffId](const auto& b) { return b->GetId() == buffId; });
}

void BuffSlot::RemoveBuff(const std::shared_ptr<Buff>& buff) {
    if (const auto it = std::find(list.begin(), list.end(), buff); it != list.end()) {
        list.erase(it);
    }
}

void BuffSlot::RemoveAllBuff(const std::shared_ptr<Buff>& except) {
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i >= list.size() || list[i] == except) {
            continue;
        }
        const std::shared_ptr<Buff> buff = list[i];
        buff->Finish();
        std::erase(list, buff);
    }
}

void BuffSlot::Clear() {
    _isFinish = true;
    finishAll(list);
}

void BuffSlot::OnFrameUpdate() {
    if (_isFinish) {
        return;
    }
    tickFromLast(list, [this] { return _isFinish; });
}

} // namespace battle
