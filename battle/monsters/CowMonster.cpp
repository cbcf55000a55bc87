/*
 * Runs a looping time line beside the ordinary monster step, which switches the cow between half
 * alpha with invisibility set and full alpha with it cleared.
 */
#include "battle/monsters/CowMonster.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace battle {

void CowMonster::Init() {
    Enemy::Init();
    _skill1TL.addFrameCallsOnce({{kFadeStep, flow::TimeLine::action([this] { fade(); })},
                                 {kShowStep, flow::TimeLine::action([this] { show(); })}});
    _skill1TL.Replay();
}

void CowMonster::OnFrameUpdate() {
    Enemy::OnFrameUpdate();
    // Tested after the base step, so a cow that died in it no longer changes.
    if (!isDead) {
        _skill1TL.OnFrameUpdate();
    }
}

void CowMonster::fade() {
    setAlpha(kFadedAlpha);
    invisibility = true;
}

void CowMonster::show() {
    setAlpha(1.0f);
    invisibility = false;
}

void CowMonster::setAlpha(float alpha) {
    for (const auto& renderer : gameObject().getComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderer->color.a = alpha;
    }
}

} // namespace battle
