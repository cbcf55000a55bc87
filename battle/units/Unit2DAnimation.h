#pragma once

#include "battle/units/UnitAnimation.h"

#include <memory>
#include <string>

namespace battle {

// The adapter of 2-D units: plays one named clip at a time, looping or once, on the clip
// player of the object or of one of its children. Without a clip player it logs once when made
// and plays nothing.
class Unit2DAnimation : public UnitAnimation {
public:
    // Makes `action` the clip, keeping the looping flag; layer and time are ignored.
    void playAction(const std::string& action, int layer, int normalizedTime) override;
    void playIdle() override;
    void playRun() override;
    void playAttack() override;
    void playDead() override;
    void playHit() override;
    // Time scale = the target frame rate (30) × value.
    void playSpeed(float value) override;
    void OnFrameUpdate() override;
    ActionProgress actionProgress(const std::string& action) const override;
    // Plays "skill" followed by `id` once.
    virtual void playSkillNum(int id);

protected:
    void awake() override;
    void play(const std::string& clip, bool loop);

    std::shared_ptr<engine::ClipPlayer> _render;
};

} // namespace battle
