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

// The rows every kind shows: type, id, name, attack band and interval; the others empty.
void fillShared(EntityInfoData& d, int type, const GameEntity& unit, const std::string& namePrefix) {
    d = EntityInfoData{};
    d.type = type;
    d.id = unit.id;
    d.name = flow::GameControl::getLang(namePrefix + std::to_string(unit.id));
    d.atk = whole(unit.minAttack) + "-" + whole(unit.maxAttack);
    d.atkSpeed = std::to_string(static_cast<int>(unit.attackInterval));
}

// The rows of a unit that can be hurt: health and the two defences.
void fillHealth(EntityInfoData& d, const GameEntity& unit) {
    d.hp = whole(unit.hp()) + "/" + whole(unit.maxHp);
    d.def = std::to_string(static_cast<int>(unit.defense));
    d.magicDef = std::to_string(static_cast<int>(unit.magicDefense));
}

} // namespace

void EntityInfoData::tower(const Tower& t) {
    fillShared(*this, type_tower, t, "towerName_");
    // General format to a single's seven significant digits, with "." in every language: a
    // range computed from the row (3.2 x 1.1) reads 3.52, not 3.5200002.
    atkRange = fmt::format("{:.7g}", static_cast<float>(t.attackRange));
}

void EntityInfoData::enemy(const Enemy& e) {
    fillShared(*this, type_enemy, e, "monsterName_");
    fillHealth(*this, e);
    // Ground units a logic step, shown a second.
    speed = fmt::format("{:.2f}", e.speed() * 30.0f);
    life = std::to_string(e.costLife);
}

void EntityInfoData::soldier(const Soldier& s) {
    fillShared(*this, type_soldier, s, "soldierName_");
    fillHealth(*this, s);
}

} // namespace battle
