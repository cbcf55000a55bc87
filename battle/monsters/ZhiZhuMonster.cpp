#include "battle/monsters/ZhiZhuMonster.h"

#include "battle/monsters/MonsterSpawn.h"

namespace battle {

void ZhiZhuMonster::createAttackEffect(double damage, int /*damageType*/,
                                       const std::shared_ptr<GameEntity>& /*_self*/,
                                       const std::shared_ptr<GameEntity>& _target) {
    // Only a blow that kills hatches: one landing on a body already dead does not.
    if (!_target || !isLive(*_target)) {
        return;
    }
    const engine::Vector3 at = _target->transform().position();
    _target->SetDamage(damage, 0, 0);
    if (_target->isDead) {
        MonsterSpawn::summon(*this, kHatchlingId, at);
    }
}

} // namespace battle
