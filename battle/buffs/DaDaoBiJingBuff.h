#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// The brush's "静", a seal: at its start every other buff of the carrier ends (its undo runs)
// and the carrier's slot takes no buff until the seal ends; the buffs it ended stay ended.
class DaDaoBiJingBuff final : public Buff {
public:
    static constexpr int ID = 20002;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/chenmo.prefab";

    DaDaoBiJingBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;
    void ResetEffect() override;
};

} // namespace battle
