#pragma once

#include "battle/monsters/Enemy.h"
#include "flow/TimeLine.h"

#include <memory>
#include <string>

namespace battle {

// The shield zombie: halfway through every 300 steps it raises its shield and stands, shaking
// off whoever fought it; 30 steps later it jumps five nodes ahead and walks on. Its cycle
// stands still while it fights.
class ShieldZombieMonster : public Enemy {
public:
    static constexpr int kCycleSteps = 300;
    static constexpr int kShieldStep = 150;
    static constexpr int kJumpStep = 180;
    static constexpr int kJumpNodes = 5;

    void Init() override;
    // The base step, then its cycle while alive.
    void OnFrameUpdate() override;
    // Resumes the cycle, then walks.
    void SetWalk() override;
    // Pauses the cycle, then attacks.
    void SetAttack() override;

    void raiseShield();
    void jumpAhead();

    // Template data: the path of the shield below the zombie.
    std::string goPath = "go";
    std::weak_ptr<engine::GameObject> go;
    flow::TimeLine _skill1TL{flow::TimeLine::run_loop, kCycleSteps};

private:
    void showShield(bool shown);
};

} // namespace battle
