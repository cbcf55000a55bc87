#pragma once

#include "battle/buffs/Buff.h"

#include <string>

namespace battle {

// One heal of `addHp`, given by the heal effect 30 steps after the start.
class AddHealthOnceBuff final : public Buff {
public:
    static constexpr int ID = 1002;
    static inline const std::string kPath = "assets/gamelogic/res/prefab/effect/huixue.prefab";

    AddHealthOnceBuff() : Buff(kPath) {}

    int GetId() override { return ID; }
    void run() override;

    double addHp = 0;
};

} // namespace battle
