#pragma once

namespace flow {

// How a battle ended: the payload of "battleEnd".
struct BattleResult {
    bool win = false;
    int stars = 0;
};

// The result screen as the controller fills it; the screens implement it, so the flow knows no
// screen.
class IBattleResultView {
public:
    virtual ~IBattleResultView() = default;
    virtual void setData(bool win, int stars) = 0;
};

} // namespace flow
