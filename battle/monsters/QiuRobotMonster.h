#pragma once

#include "battle/monsters/Enemy.h"

#include <memory>
#include <string>

namespace flow {
class SpriteAnimation;
}

namespace battle {

// The ball robot: fights its blockers from afar with a homing bolt, and every 300 steps it
// looks for a soldier in reach and, finding one, stops for a 30-step skill whose beam hits
// twice as hard for the element.
class QiuRobotMonster : public Enemy {
public:
    static constexpr float kRange = 5.0f;
    static inline const std::string kShotPath = "assets/gamelogic/res/prefab/effect/B1RobotEffect.prefab";
    static inline const std::string kSkillShotPath =
        "assets/gamelogic/res/prefab/effect/monster1031_skill1Effect_guangzhu.prefab";
    // The skill's step at which its flip-book plays.
    static constexpr int kSkillPictureStep = 9;

    void Init() override;
    // The base step, then, while alive, the count to the next skill and its start.
    void OnFrameUpdate() override;
    void createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target) override;

    // The soldier search of the hunters: the nearest live soldier in reach, or none.
    std::shared_ptr<GameEntity> FindSkillTarget();
    // One step of the skill: its picture at step 9, the shot at step 20, the end at step 30
    // (or as soon as the shot leaves no live target).
    void skill1Handler();
    // The skill shot at the target, with its own dodge roll.
    void skillAttackTarget();
    // The homing beam from the skill anchor.
    void createSkill1Effect(double damage, int damageType, const std::shared_ptr<GameEntity>& _self,
                            const std::shared_ptr<GameEntity>& _target);
    void PlaySkillSound() {}

    int skill1CD = 300;
    int _skill1CDCounter = 0;
    int _skillAtkTime = 20;
    int _skill1AttackInterval = 30;
    int _skillAtkCounter = 0;
    // Template data: the paths of the skill anchor and the skill's flip-book below the robot.
    std::string skillAtkPosPath = "skillAtkPos";
    std::string saPath = "sa";
    std::weak_ptr<engine::GameObject> skillAtkPos;
    std::weak_ptr<flow::SpriteAnimation> sa;

protected:
    // The skill state is entered directly, never through ChangeState.
    void ownStateHandler(int state) override;

private:
    engine::Vector3 skillStart();
};

} // namespace battle
