/*
 * Connects the ids of buff kinds to makers, so that other code can create a buff from an id and a
 * set of parameters. Each maker builds a new buff and copies at most the amount into the kind's
 * own field, rounded where that field is whole; the counts, units and level are left to whoever
 * asked for the buff. It also registers the component that keeps visuals on their carriers and
 * sets the hook through which EffectXuanHuangTa gets its slow.
 */
#include "battle/buffs/BuffRegistration.h"

#include "battle/buffs/ActiveSkillAddHPBuff.h"
#include "battle/buffs/AddAttackSpeedBuff.h"
#include "battle/buffs/AddAttackSpeedDebuff.h"
#include "battle/buffs/AddHealthOnceBuff.h"
#include "battle/buffs/AddHealthOverTimeBuff.h"
#include "battle/buffs/AddManaOverTimeBuff.h"
#include "battle/buffs/AddShieldBuff.h"
#include "battle/buffs/CorrosionDebuff.h"
#include "battle/buffs/FireDebuff.h"
#include "battle/buffs/HeroAddHpAttackBuff.h"
#include "battle/buffs/HeroAssaultBuff.h"
#include "battle/buffs/JinPuppetBuff.h"
#include "battle/buffs/LightningStrikeBuff.h"
#include "battle/buffs/SubDefenseDebuff.h"
#include "battle/buffs/VineTowerSkillASpeedDebuf.h"
#include "battle/buffs/XuanHuangTaBuff.h"
#include "battle/effects/EffectXuanHuangTa.h"
#include "data/GameConst.h"
#include "engine/assets/ComponentRegistry.h"
#include "flow/SimpleSyncPoint.h"

#include <cmath>
#include <memory>

namespace battle {
namespace {

using data::BuffParams;

// A maker of kind T whose own amount, when it has one, `fill` takes from the parameters.
template <class T, class Fill>
void add(Fill fill) {
    // T needs a static ID and a default constructor. `fill` is copied into the maker, since the
    // maker outlives this call.
    data::GameConst::Buffs().add(T::ID, [fill](const BuffParams& params) {
        // A new object for each request, because a buff holds its own counters, units and undos
        // and cannot be shared between carriers.
        auto buff = std::make_shared<T>();
        fill(*buff, params);
        return buff;
    });
}

// A maker of kind T, which has no amount of its own.
template <class T>
void add() {
    add<T>([](T&, const BuffParams&) {});
}

int whole(double amount) {
    // Rounds to the nearest whole number, halves away from zero: 19.999 gives 20, where a plain
    // cast would give 19, and -2.5 gives -3.
    return static_cast<int>(std::lround(amount));
}

} // namespace

void registerBuffs() {
    add<AddHealthOverTimeBuff>([](auto& b, const BuffParams& p) { b.addHp = p.amount; });
    add<AddManaOverTimeBuff>([](auto& b, const BuffParams& p) { b.addMp = p.amount; });
    add<AddHealthOnceBuff>([](auto& b, const BuffParams& p) { b.addHp = p.amount; });
    add<AddAttackSpeedBuff>([](auto& b, const BuffParams& p) { b.addSpeed = whole(p.amount); });
    add<AddShieldBuff>([](auto& b, const BuffParams& p) { b.addDefense = whole(p.amount); });
    add<VineTowerSkillASpeedDebuf>();
    add<AddAttackSpeedDebuff>([](auto& b, const BuffParams& p) { b.addSpeed = whole(p.amount); });
    add<SubDefenseDebuff>([](auto& b, const BuffParams& p) { b.subNum = whole(p.amount); });
    add<CorrosionDebuff>([](auto& b, const BuffParams& p) { b.damage = p.amount; });
    add<HeroAddHpAttackBuff>();
    add<FireDebuff>([](auto& b, const BuffParams& p) { b.damage = p.amount; });
    add<LightningStrikeBuff>();
    add<ActiveSkillAddHPBuff>([](auto& b, const BuffParams& p) { b.addHp = p.amount; });
    // Keeps its own addAttack and addSpeed: an amount of 0 would zero the soldiers' attack.
    add<HeroAssaultBuff>();
    add<JinPuppetBuff>();

    engine::ComponentRegistry::add<flow::SimpleSyncPoint>(
        "SimpleSyncPoint", [](flow::SimpleSyncPoint& sync, const engine::PropertyReader& p) {
            // Only the offset comes from the properties; the unit to follow is set by
            // Buff::showFollowing when the visual is shown.
            sync.offset = p.vector3("offset", sync.offset);
        });
    // This kind is not added to the table above; the effect gets it through this hook.
    EffectXuanHuangTa::makeSlow = [] {
        return std::make_shared<XuanHuangTaBuff>();
    };
}

} // namespace battle
