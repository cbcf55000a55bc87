#include "screens/battle/EntityInfoData.h"

#include "battle/monsters/Enemy.h"
#include "flow/GameControl.h"

#include <fmt/format.h>

#include <cmath>

namespace screens {
namespace {

// Hit points and attacks read as whole numbers, cut toward zero.
std::string whole(double value) {
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

} // namespace

void EntityInfoData::enemy(const battle::Enemy& e) {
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

} // namespace screens
