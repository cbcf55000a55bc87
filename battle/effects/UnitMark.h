#pragma once

#include "battle/effects/BaseEffect.h"

namespace battle {

// A timed mark over a unit (blood loss, thorn ring, blade armour, corrosion, ice and vine
// fields): it lasts `totalFrame` steps, or ends the step its unit is found dead or gone. It
// deals nothing; the kinds differ only in how they keep to their unit.
class UnitMark : public BaseEffect {
public:
    enum class Follow {
        // Stands on its unit from Play on, every step it lives.
        Always,
        // Moves to its unit in the steps before its last.
        WhileRunning,
        // Stays where its creator placed it.
        Never,
    };

    void Play() override;
    void OnFrameUpdate() override;

protected:
    explicit UnitMark(Follow follow) : follow(follow) {}

private:
    Follow follow;
};

// The blood-loss mark of the thorn ring's ticks.
class EffectBloodLoss final : public UnitMark {
public:
    EffectBloodLoss() : UnitMark(Follow::Always) {}
};

// The thorn ring around a unit for the buff's duration.
class EffectThornsLoop final : public UnitMark {
public:
    EffectThornsLoop() : UnitMark(Follow::Always) {}
};

// The blade armour around a unit for the buff's duration.
class EffectReflectionDamage final : public UnitMark {
public:
    EffectReflectionDamage() : UnitMark(Follow::Always) {}
};

// The black-water corrosion over the skill's first target.
class EffectBlackWaterTowerSkillA final : public UnitMark {
public:
    EffectBlackWaterTowerSkillA() : UnitMark(Follow::WhileRunning) {}
};

// The ice field where the skill's first target stood.
class EffectIceTowerSkillA final : public UnitMark {
public:
    EffectIceTowerSkillA() : UnitMark(Follow::Never) {}
};

// The vine field where the skill's first target stood.
class EffectVineTowerSkillA final : public UnitMark {
public:
    EffectVineTowerSkillA() : UnitMark(Follow::Never) {}
};

} // namespace battle
