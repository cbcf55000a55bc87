#pragma once

#include <string>

namespace battle {
class Enemy;
}

namespace screens {

// What the selected-unit panel shows of a tapped unit: display texts taken when it was tapped
// (a snapshot; the panel does not follow the unit). The unit's tap handler fills one and
// raises "showSelectEntityInfo" with it.
struct EntityInfoData {
    static constexpr int type_tower = 1;
    static constexpr int type_soldier = 2;
    static constexpr int type_enemy = 3;

    // Name, health, attack band and interval, speed in units a second with two decimals,
    // defences and the castle life it costs; no range.
    void enemy(const battle::Enemy& e);

    int type = 0;
    int id = 0;
    std::string name;
    std::string hp;
    std::string atk;
    std::string atkSpeed;
    std::string atkRange;
    std::string speed;
    std::string def;
    std::string magicDef;
    std::string life;
};

} // namespace screens
