#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// Raises both defences by `addDefense` while it runs, each kept within 0 to 100.
class AddShieldBuff final : public Buff {
public:
    static constexpr int ID = 1004;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/dun.prefab";

    AddShieldBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    int addDefense = 0;
    // The defences found at the start.
    int originalDefense = 0;
    int originalMagicDefense = 0;
};

} // namespace battle
