#include "battle/buffs/HeroAddHpAttackBuff.h"

#include "battle/units/GameEntity.h"

namespace battle {

void HeroAddHpAttackBuff::run() {
    Buff::run();
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    minAttack = unit->minAttack;
    maxAttack = unit->maxAttack;
    attackRange = unit->attackRange;
    // Shares of the bases, so an upgrade meanwhile is doubled too and the end takes out only
    // this buff's part.
    changeShare(&GameEntity::minAttack, 1.0f);
    changeShare(&GameEntity::maxAttack, 1.0f);
    change(&GameEntity::attackRange, 3.0f);
    showVisual(unit->transform().position());
}

} // namespace battle
