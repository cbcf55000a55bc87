#include "battle/soldiers/SoldierLifeTimer.h"

namespace battle {

void SoldierLifeTimer::Run(int lifeFrame) {
    _lifeFrame = lifeFrame;
    _frame = 0;
    isOver = false;
}

void SoldierLifeTimer::OnUpdateFrame() {
    if (isOver) {
        return;
    }
    // At or past: a life of 0 or less is over at the first step.
    if (++_frame >= _lifeFrame) {
        isOver = true;
    }
}

} // namespace battle
