/*
 * Reads the carrier's defences, speed and attack bounds once, then raises each by an amount worked
 * out from its reading or its factor.
 */
#include "battle/buffs/HeroAssaultBuff.h"

#include "battle/units/GameEntity.h"

#include <algorithm>

namespace battle {

namespace {

// Never lowers a defence, even one found below 0.
int doubled(int now) {
    // Gives the gain, not the new value: 30 gains 30, 70 gains 30 (stopping at 100), and 120 gains
    // 0.
    return std::max(std::min(2 * now, 100) - now, 0);
}

} // namespace

void HeroAssaultBuff::run() {
    Buff::run();
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    originalDefend = unit->defense;
    originalMagicDefend = unit->magicDefense;
    originalSpeed = unit->speed();
    originalMinAttack = unit->minAttack;
    originalMaxAttack = unit->maxAttack;
    change(&GameEntity::defense, doubled(originalDefend));
    change(&GameEntity::magicDefense, doubled(originalMagicDefend));
    changeSpeed(addSpeed);
    // The share is the factor less one: 1.5 adds half of the bound.
    changeShare(&GameEntity::minAttack, static_cast<float>(addAttack - 1));
    changeShare(&GameEntity::maxAttack, static_cast<float>(addAttack - 1));
    showParented();
}

} // namespace battle
