/*
 * Deals damage straight to the current target, passing type 0 whatever type it is given, and shows
 * the blow with a flip-book looked up in Init.
 */
#include "battle/monsters/FeiXingQiuMonster.h"

#include "engine/scene/GameObject.h"
#include "flow/MeshAnimation.h"

namespace battle {

void FeiXingQiuMonster::Init() {
    ma = gameObject().getComponentInChildren<flow::MeshAnimation>(true);
    Enemy::Init();
}

void FeiXingQiuMonster::createAttackEffect(double damage, int /*damageType*/,
                                           const std::shared_ptr<GameEntity>& /*_self*/,
                                           const std::shared_ptr<GameEntity>& /*_target*/) {
    if (const auto opponent = target.get()) {
        opponent->SetDamage(damage, 0, 0);
    }
    // A flip-book still running is left alone, so quick blows do not restart it.
    if (const auto book = ma.lock(); book && !book->isPlaying()) {
        book->play();
    }
}

} // namespace battle
