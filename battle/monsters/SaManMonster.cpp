/*
 * Runs a repeating haste cast beside the base behaviour. OnFrameUpdate counts living steps and
 * replays a one-shot timeline, whose three calls stop the monster, show the ring and flip-book,
 * and finally set it walking and hand out the buffs. The timeline is built once in Init and calls
 * back into this same object. Ordinary attacks go through createAttackEffect and do not touch the
 * cast.
 */
#include "battle/monsters/SaManMonster.h"

#include "battle/buffs/BuffSlot.h"
#include "battle/buffs/SamanAddSpeedBuff.h"
#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/effects/EffectSamanSpeed.h"
#include "battle/monsters/MonsterShots.h"
#include "battle/units/TargetQuery.h"
#include "battle/units/UnitAnimation.h"
#include "engine/scene/GameObject.h"
#include "flow/Level.h"
#include "flow/SpriteAnimation.h"
#include "flow/level/WayFindPathAgent.h"

#include <vector>

namespace battle {

void SaManMonster::Init() {
    if (auto* book = transform().find(kCastBookName)) {
        sa = book->gameObject().getComponent<flow::SpriteAnimation>();
    }
    Enemy::Init();
    attackRange = kRange;
    findTargetRange = kRange;
    addSpeedFrame = 0;
    if (_tl.calls.empty()) {
        // Init may run again on the same component: register the steps once.
        _tl.AddFrameCall(0, flow::TimeLine::action([this] { beginCast(); }));
        _tl.AddFrameCall(kRingStep, flow::TimeLine::action([this] {
                             createSpeedEffect();
                             if (const auto book = sa.lock()) {
                                 book->play();
                             }
                         }));
        // Step 39 is the last of the 40 when counted from 0; a call placed at 40 or later would
        // lie outside the cast.
        _tl.AddFrameCall(kHasteStep, flow::TimeLine::action([this] { endCast(); }));
    }
}

void SaManMonster::OnFrameUpdate() {
    Enemy::OnFrameUpdate();
    // Death also stops the timeline: a shaman killed between the steps 0 and 39 of its cast hastes
    // nobody.
    if (isDead) {
        return;
    }
    // The 600th step restarts the timeline, which is then advanced in that same step.
    if (++addSpeedFrame >= kCastEvery) {
        addSpeedFrame = 0;
        _tl.Replay();
    }
    _tl.OnFrameUpdate();
}

void SaManMonster::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                                      const std::shared_ptr<GameEntity>& _target) {
    MonsterShots::fire<BaseEffectGuangQiu>(*this, kShotPath, damage, damageType, _self, _target);
}

void SaManMonster::beginCast() {
    // Movement and animation are guarded separately, so a monster lacking one still gets the
    // other.
    if (agent) {
        agent->StopMove();
    }
    if (auto* a = animation()) {
        a->playAction("attack", 0, 0);
    }
}

void SaManMonster::createSpeedEffect() {
    // The ring carries no target, firer or damage, so it is launched directly and not through
    // MonsterShots::fire. If the pool gives none, the cast goes on without it.
    const auto ring = EffectLauncher::take<EffectSamanSpeed>(kRingPath, getAttackStartPos().position());
    if (!ring) {
        return;
    }
    ring->path = kRingPath;
    EffectLauncher::launch(ring, battle());
}

void SaManMonster::endCast() {
    if (auto* a = animation()) {
        a->playAction("walk", 0, 0);
    }
    if (agent) {
        agent->StartMove(false);
    }
    // The search is made here, at the end of the cast, so monsters that left the range since step
    // 0 get nothing and those that came in do.
    addSpeed();
}

void SaManMonster::addSpeed() {
    const auto level = this->level();
    if (!level) {
        return;
    }
    TargetQuery query = TargetQuery::sphere(transform().position(), kRange);
    query.presence = TargetQuery::Presence::Alive;
    // Flying monsters are left out, while invisible ones are let in by the next line.
    query.flying = TargetQuery::Flying::GroundOnly;
    query.includeInvisible = true;
    std::vector<std::shared_ptr<GameEntity>> hasted;
    level->units().find(flow::UnitKind::Monsters, query, hasted);
    for (const auto& monster : hasted) {
        if (!monster->buffs) {
            continue;
        }
        // Each monster needs a buff of its own, since the buff stores its target.
        auto haste = std::make_shared<SamanAddSpeedBuff>();
        // At 150 steps, a haste lasts a quarter of the 600 between two casts of one shaman.
        haste->duration = kHasteSteps;
        haste->attackIntervalFrame = kHasteSteps;
        haste->target = monster;
        haste->level = 1;
        monster->buffs->AddBuff(haste);
    }
}

} // namespace battle
