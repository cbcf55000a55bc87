#include "battle/units/EntityInfoData.h"

#include "battle/monsters/Enemy.h"
#include "battle/soldiers/Soldier.h"
#include "battle/towers/Tower.h"
#include "flow/GameControl.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>

namespace battle {
namespace {

// Truncated toward zero and written as a decimal integer; "0" for what no integer holds.
std::string whole(double value) {
    if (!(std::fabs(value) < 9.0e18)) {
        return "0";
    }
    return fmt::format("{}", static_cast<long long>(std::trunc(value)));
}

} // namespace

void EntityInfoData::tower(const Tower& t) {
    type = type_tower;
    id = t.id;
    name = flow::GameControl::getLang("towerName_" + std::to_string(t.id));
    atk = whole(t.minAttack) + "-" + whole(t.maxAttack);
    atkSpeed = std::to_string(static_cast<int>(t.attackInterval));
    // The shortest text that reads back as the same float, with "." in every language.
    atkRange = fmt::format("{}", static_cast<float>(t.attackRange));
}

void EntityInfoData::enemy(const Enemy& e) {
    type = type_enemy;
    id = e.id;
    name = flow::GameControl::getLang("monsterName_" + std::to_string(e.id));
    hp = whole(e.hp()) + "/" + whole(e.maxHp);
    atk = whole(e.minAttack) + "-" + whole(e.maxAttack);
    atkSpeed = std::to_string(static_cast<int>(e.attackInterval));
    atkRange.clear();
    // Ground units a logic step, shown a second.
    speed = fmt::format("{:.2f}", e.speed() * 30.0f);
    def = std::to_string(static_cast<int>(e.defense));
    magicDef = std::to_string(static_cast<int>(e.magicDefense));
    life = std::to_string(e.costLife);
}

void EntityInfoData::soldier(const Soldier& s) {
    type = type_soldier;
    id = s.id;
    name = flow::GameControl::getLang("soldierName_" + std::to_string(s.id));
    hp = whole(s.hp()) + "/" + whole(s.maxHp);
    atk = whole(s.minAttack) + "-" + whole(s.maxAttack);
    atkSpeed = std::to_string(static_cast<int>(s.attackInterval));
    atkRange.clear();
    speed.clear();
    def = std::to_string(static_cast<int>(s.defense));
    magicDef = std::to_string(static_cast<int>(s.magicDefense));
    life.clear();
}

} // namespace battle
