#pragma once

#include "battle/monsters/Enemy.h"
#include "flow/TimeLine.h"

#include <string>

namespace battle {

// The bat demon: every 300 steps it stops and sends two tornadoes down its road, then walks on.
class BatDemonMonster : public Enemy {
public:
    static constexpr float kRange = 1.0f;
    static constexpr float kBody = 0.25f;
    static constexpr int kCycleSteps = 300;
    static constexpr int kSkillStep = 140;
    static constexpr int kFirstTornadoStep = 145;
    static constexpr int kSecondTornadoStep = 155;
    static constexpr int kWalkStep = 166;
    static constexpr float kTornadoRange = 1.0f;
    static constexpr int kTornadoSteps = 15;
    static inline const std::string kTornadoPath =
        "assets/gamelogic/res/prefab/effect/monster1029_skill1Effect.prefab";

    void Init() override;
    // The base step, then its cycle while alive.
    void OnFrameUpdate() override;
    // A tornado from where it stands towards the point its road leads to, with a plain roll.
    void createSkill1Effect();
    // The unit vector on the ground towards the road's next point; zero when it stands on it.
    engine::Vector3 tornadoDirection();

    flow::TimeLine _skill1TL{flow::TimeLine::run_loop, kCycleSteps};

private:
    void beginSkill();
};

} // namespace battle
