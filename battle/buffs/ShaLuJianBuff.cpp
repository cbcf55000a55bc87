/*
 * Shifts both attack bounds up by the same amount, then places the visual using the size of the
 * unit's box.
 */
#include "battle/buffs/ShaLuJianBuff.h"

#include "battle/units/GameEntity.h"
#include "engine/physics/BoxCollider.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace battle {

void ShaLuJianBuff::run() {
    Buff::run();
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    // Bounds 10 and 16 give 6 and become 16 and 22; equal bounds gain nothing.
    originalAttack = unit->maxAttack - unit->minAttack;
    change(&GameEntity::minAttack, originalAttack);
    change(&GameEntity::maxAttack, originalAttack);
    const auto box = unit->getComponent<engine::BoxCollider>();
    const engine::Vector3 scale = unit->transform().lossyScale();
    // Absolute scales keep a mirrored unit's size positive; without a box the size is zero,
    // leaving only the 5 upwards.
    const engine::Vector3 size =
        box ? engine::Vector3{box->size.x * std::abs(scale.x), box->size.y * std::abs(scale.y),
                              box->size.z * std::abs(scale.z)}
            : engine::Vector3{};
    const engine::Vector3 at = unit->transform().position();
    spdlog::info("changjian:({}, {}, {})  ({}, {}, {})", size.x, size.y, size.z, at.x, at.y, at.z);
    showVisual(at + engine::Vector3{0, 5, size.z});
}

} // namespace battle
