#pragma once

#include "battle/monsters/Enemy.h"
#include "flow/TimeLine.h"

namespace battle {

// The cow: half of every 300-step cycle it fades out and towers cannot target it.
class CowMonster : public Enemy {
public:
    static constexpr int kCycleSteps = 300;
    static constexpr int kFadeStep = 1;
    static constexpr int kShowStep = 150;
    static constexpr float kFadedAlpha = 0.5f;

    void Init() override;
    // The base step, then its cycle while alive.
    void OnFrameUpdate() override;

    flow::TimeLine _skill1TL{flow::TimeLine::run_loop, kCycleSteps};

private:
    void fade();
    void show();
    void setAlpha(float alpha);
};

} // namespace battle
