#pragma once

#include "battle/skills/Skill.h"
#include "data/IActiveSkill.h"
#include "engine/math/Vector3.h"

namespace battle {

// A skill the player casts onto a ground point from the battle screen's bar. It belongs to no
// unit: it searches and strikes around `pos`, counts its cool-down one logic step at a time and
// never releases by itself.
class ActiveSkill : public Skill, public data::IActiveSkill {
public:
    ActiveSkill(int id, int level);

    // The radius around the cast point.
    float getAttackRange() override;
    // False while cooling; otherwise the cool-down starts (target or not), then the strike.
    bool ReleaseSkill() override;
    void FindTarget() override;
    void OnFrameUpdate() override;
    // Never past the row's MaxLv, never below 0.
    void setLevel(int lv) override;
    void Finish() override;
    // The running battle's stream, or a detached one outside a battle.
    BattleContext& battle() const override;

    // Ignored while cooling. A skill with an effect strikes when the effect calls back, at the
    // point of this cast even if another cast came meanwhile.
    void ActiveReleaseSkill(engine::Vector3 point);
    // Whole seconds of cool-down left, rounded down; 0 when ready.
    int getCDSecond() const;
    // Share of the cool-down still to run: 1 when ready, 0 for a cool-down of no steps.
    float getCDPercentage() const;

    engine::Vector3 pos{};

private:
    void releaseAt(engine::Vector3 point);
};

} // namespace battle
