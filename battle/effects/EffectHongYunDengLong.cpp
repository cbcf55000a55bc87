/*
 * Moves a lantern round an ellipse while it holds a shared status boost. Play takes the hold, and
 * the end of the run, Release and onDestroy each give it up, so no way out leaves the boost
 * behind.
 */
#include "battle/effects/EffectHongYunDengLong.h"

#include "battle/BattleContext.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <cmath>

namespace battle {

void EffectHongYunDengLong::Play() {
    BaseEffect::Play();
    _angle = 0;
    // Angle 0 lies at the far z end of the ellipse: center.z + radius.y.
    moveOnEllipse();
    const auto& level = flow::GameControl::currentLevel;
    // Without a live level the random draw comes from the detached context instead.
    BattleContext& battle = level && level->alive() ? level->battle() : BattleContext::detached();
    // A lantern played again without a release in between holds the boost once.
    letGo();
    boost = data::GameGlobalData::holdStatus(data::BuffType::HongYunDengLong,
                                             battle.random().range(kLeastBoost, kMostBoost));
}

void EffectHongYunDengLong::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun) {
        return;
    }
    ++currentFrame;
    // With totalFrame 3 the lantern moves in steps 1 and 2, and step 3 ends it.
    if (currentFrame < totalFrame) {
        _angle += angleSpeed;
        moveOnEllipse();
    } else {
        isRun = false;
        letGo();
    }
}

void EffectHongYunDengLong::Release() {
    letGo();
    BaseEffect::Release();
}

void EffectHongYunDengLong::onDestroy() {
    letGo();
    BaseEffect::onDestroy();
}

void EffectHongYunDengLong::moveOnEllipse() {
    transform().setPosition(
        {center.x + std::sin(_angle) * radius.x, center.y, center.z + std::cos(_angle) * radius.y});
}

void EffectHongYunDengLong::letGo() {
    data::GameGlobalData::releaseStatus(boost);
}

} // namespace battle
