#pragma once

#include "battle/effects/HomingShot.h"

namespace battle {

// The poison flask: the shared flight aimed at the target's hit point, turning to face the
// target's object. After its damage it leaves the corrosion debuff (buff 1008) on a target that
// lives and carries none yet; one already carrying it keeps it unchanged. An object back from
// the pool starts from its template's corrosion, so a creator that sets none leaves no
// corrosion of an earlier throw.
class EffectPoison : public HomingShot {
public:
    static constexpr int kCorrosionBuff = 1008;
    static constexpr int kCorrosionSteps = 300;
    static constexpr int kCorrosionInterval = 100;

    // Damage per tick of the debuff; 0 leaves none.
    double CorrosionDamage = 0;

protected:
    void awake() override;
    engine::Vector3 facePoint(GameEntity& target) override;
    void arrive(const std::shared_ptr<GameEntity>& target) override;
    void restoreTemplateValues() override;

private:
    double templateCorrosionDamage = 0;
};

} // namespace battle
