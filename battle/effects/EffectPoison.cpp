#include "battle/effects/EffectPoison.h"

#include "battle/buffs/BuffSlot.h"
#include "battle/buffs/CorrosionDebuff.h"
#include "battle/units/GameEntity.h"
#include "data/GameConst.h"

#include <spdlog/spdlog.h>

namespace battle {

engine::Vector3 EffectPoison::facePoint(GameEntity& target) {
    return target.transform().position();
}

void EffectPoison::arrive(const std::shared_ptr<GameEntity>& target) {
    HomingShot::arrive(target);
    if (!isLive(target) || !(CorrosionDamage > 0) || !target->buffs ||
        target->buffs->hasBuff(kCorrosionBuff)) {
        return;
    }
    std::shared_ptr<CorrosionDebuff> buff;
    try {
        buff = std::dynamic_pointer_cast<CorrosionDebuff>(data::GameConst::Buffs().at(kCorrosionBuff)());
    } catch (const std::exception& e) {
        spdlog::error("shot \"{}\": no corrosion debuff to leave: {}", path, e.what());
        return;
    }
    if (!buff) {
        spdlog::error("shot \"{}\": buff {} is not the corrosion debuff", path, kCorrosionBuff);
        return;
    }
    buff->duration = kCorrosionSteps;
    buff->attackIntervalFrame = kCorrosionInterval;
    buff->level = 1;
    buff->self = self.get();
    buff->target = target;
    buff->damage = CorrosionDamage;
    target->buffs->AddBuff(buff);
}

} // namespace battle
