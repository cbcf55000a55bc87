#pragma once

#include <string>

namespace battle {

class Enemy;
class Soldier;
class Tower;

// The display texts of a tapped unit: the unit fills a record and raises
// "showSelectEntityInfo" with it, and the selected-unit panel shows the rows that fit its kind.
// A snapshot: it does not follow the unit afterwards.
struct EntityInfoData {
    static constexpr int type_tower = 1;
    static constexpr int type_soldier = 2;
    static constexpr int type_enemy = 3;

    // Name, attack band, attack interval (steps) and range of `t`; the other texts stay empty.
    void tower(const Tower& t);
    // Name, health, attack band and interval, speed in units a second with two decimals,
    // defences and the castle life it costs; no range.
    void enemy(const Enemy& e);
    // Name, health, attack band and interval and defences; no range, speed or life.
    void soldier(const Soldier& s);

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

} // namespace battle
