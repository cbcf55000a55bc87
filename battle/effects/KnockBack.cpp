#include "battle/effects/KnockBack.h"

#include "battle/units/GameEntity.h"
#include "engine/tween/TweenManager.h"

namespace battle {

KnockBack::KnockBack(const std::shared_ptr<GameEntity>& unit, engine::Vector3 offset, float seconds)
    : Tween(seconds), unit(unit), offset(offset) {}

std::shared_ptr<engine::Tween> KnockBack::start(const std::shared_ptr<GameEntity>& unit,
                                                engine::Vector3 offset, float seconds) {
    auto tween = std::make_shared<KnockBack>(unit, offset, seconds);
    engine::TweenManager::add(tween);
    return tween;
}

void KnockBack::apply(float p) {
    const auto pushed = unit.live();
    if (!pushed) {
        kill();
        return;
    }
    engine::Transform& t = pushed->transform();
    t.setPosition(t.position() + offset * (p - applied));
    applied = p;
}

} // namespace battle
