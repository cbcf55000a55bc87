/*
 * Heals other monsters and shoots at whatever is not an Enemy. FindTarget picks a patient while
 * the counter is zero, and createAttackEffect moves that counter on and decides by the target's
 * type between a heal and a shot.
 */
#include "battle/monsters/MuShiMonster.h"

#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/effects/EffectAddHp.h"
#include "battle/monsters/MonsterShots.h"
#include "battle/units/TargetQuery.h"
#include "flow/Level.h"

namespace battle {
namespace {

bool injured(const GameEntity& unit) {
    return unit.maxHp - unit.hp() >= 1.0;
}

} // namespace

void MuShiMonster::Init() {
    Enemy::Init();
    attackRange = kRange;
    findTargetRange = kRange;
    _addHpCounter = 0;
}

std::shared_ptr<GameEntity> MuShiMonster::FindTarget() {
    const auto level = this->level();
    if (_addHpCounter != 0 || !level) {
        return nullptr;
    }
    TargetQuery query = TargetQuery::sphere(transform().position(), findTargetRange);
    query.presence = TargetQuery::Presence::Alive;
    level->units().find(flow::UnitKind::Monsters, query, found);
    std::shared_ptr<GameEntity> patient;
    for (const auto& monster : found) {
        // The first injured one wins, so getting the nearest depends on find listing the nearest
        // first.
        if (monster.get() != this && injured(*monster)) {
            patient = monster;
            break;
        }
    }
    // The vector is reused between searches; clearing it keeps it from holding monsters alive.
    found.clear();
    return patient;
}

void MuShiMonster::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                                      const std::shared_ptr<GameEntity>& _target) {
    // Counts before the target is looked at, so shots and empty swings count too. With an interval
    // of 60 it goes 60, 120, then 180 passes 150 and returns to 0, which opens the search again.
    _addHpCounter += attackInterval;
    if (_addHpCounter >= addHpCD) {
        _addHpCounter = 0;
    }
    if (!_target) {
        return;
    }
    if (!std::dynamic_pointer_cast<Enemy>(_target)) {
        MonsterShots::fire<BaseEffectGuangQiu>(*this, kShotPath, damage, damageType, _self, _target);
        return;
    }
    if (!injured(*_target)) {
        // A healed patient is dropped and the monster goes idle instead of healing on.
        target.reset();
        SetIdel();
        return;
    }
    // The rolled blow is not used: a heal is a share of the patient's most.
    MonsterShots::fire<EffectAddHp>(*this, kHealPath, static_cast<double>(kHealShare) * _target->maxHp,
                                    damageType, _self, _target);
}

} // namespace battle
