/*
 * Hunts soldiers with the search shared by the hunters and strikes them with lightning.
 * createAttackEffect gives the effect a place and a callback, and the damage is dealt only when
 * that callback runs. The storm object found in Init is kept weakly and hidden at death.
 */
#include "battle/monsters/ThunderShamanMonster.h"

#include "battle/effects/EffectShanDian.h"
#include "battle/monsters/MonsterShots.h"
#include "battle/units/UnitRef.h"
#include "engine/scene/GameObject.h"

namespace battle {

void ThunderShamanMonster::Init() {
    if (auto* storm = transform().find(kStormName)) {
        sa = storm->gameObject().shared_from_this();
    }
    Enemy::Init();
    attackRange = kRange;
    findTargetRange = kRange;
    bodySize = kBody;
}

void ThunderShamanMonster::idleHandler() {
    MonsterShots::huntFromIdle(*this);
}

std::shared_ptr<GameEntity> ThunderShamanMonster::FindTarget() {
    return MonsterShots::nearestSoldierInReach(*this);
}

void ThunderShamanMonster::PlayDeadSound() {
    // The death sound call doubles as the moment to hide the storm, so an override must keep
    // calling this one.
    Enemy::PlayDeadSound();
    if (const auto storm = sa.lock()) {
        storm->setActive(false);
    }
}

void ThunderShamanMonster::createAttackEffect(double damage, int damageType,
                                              const std::shared_ptr<GameEntity>& _self,
                                              const std::shared_ptr<GameEntity>& _target) {
    if (!_self || !_target) {
        return;
    }
    // The place is read now, while the callback follows the soldier itself, so one that walks on
    // after this is still hurt.
    EffectShanDian::strike(_target->getHitPos().position(), boltStrike(_self, _target, damage, damageType),
                           battle());
}

std::function<void()> ThunderShamanMonster::boltStrike(const std::shared_ptr<GameEntity>& caster,
                                                       const std::shared_ptr<GameEntity>& aimed,
                                                       double damage, int damageType) {
    // Held weakly: a shaman or a soldier that is destroyed meanwhile tests as absent.
    return [shaman = UnitRef<GameEntity>(caster), victim = UnitRef<GameEntity>(aimed), damage, damageType] {
        // The shaman need only exist, but the soldier must be live, so a soldier killed before the
        // strike takes no further damage.
        if (!shaman.get()) {
            return;
        }
        if (const auto struck = victim.live()) {
            struck->SetDamage(damage, damageType, 0);
        }
    };
}

} // namespace battle
