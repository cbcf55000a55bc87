#include "battle/buffs/ReflectionDamageSkillABuff.h"

#include "battle/units/GameEntity.h"
#include "battle/units/TargetQuery.h"
#include "flow/Level.h"

#include <spdlog/spdlog.h>

namespace battle {

void ReflectionDamageSkillABuff::run() {
    Buff::run();
    spdlog::info("给士兵加刃甲！！！！");
    defense = 10;
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    change(&GameEntity::defense, defense);
    // Weakly held: a buff dropped from its slot without ending never hears the hits.
    std::weak_ptr<ReflectionDamageSkillABuff> armour =
        std::static_pointer_cast<ReflectionDamageSkillABuff>(weak_from_this().lock());
    listenerKey = unit->addOnceDamage([armour](double amount) {
        if (const auto held = armour.lock()) {
            held->damageFun(amount);
        }
    });
    playMark(path, duration, 0);
}

void ReflectionDamageSkillABuff::ResetEffect() {
    if (const auto unit = target.get(); unit && listenerKey != 0) {
        unit->removeOnceDamage(listenerKey);
    }
    listenerKey = 0;
    Buff::ResetEffect();
}

void ReflectionDamageSkillABuff::damageFun(double amount) {
    // A heal (a negative amount) is not reflected, nor is a reflected strike.
    if (reflecting || !isRunning || !(amount > 0)) {
        return;
    }
    const auto carrier = target.get();
    const auto level = carrier ? carrier->level() : nullptr;
    if (!level || !level->alive()) {
        return;
    }
    level->units().find(flow::UnitKind::Monsters,
                        TargetQuery::sphere(carrier->transform().position(), kReach), found);
    // Held through the strikes, which return to no reflection and so leave `found` alone.
    struct Reflecting {
        Reflecting() { reflecting = true; }
        ~Reflecting() { reflecting = false; }
    } guard;
    for (const auto& monster : found) {
        if (monster != carrier && isLive(monster)) {
            monster->SetDamage(amount * 0.5f, data::GameConst::Holy_DAMAGE, 0);
        }
    }
    found.clear();
}

} // namespace battle
