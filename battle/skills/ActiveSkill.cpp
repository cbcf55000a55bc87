/*
 * Carries a cast from a ground point to its strike. ActiveReleaseSkill stores the point and either
 * releases at once or gives an effect a callback that ends in releaseAt; both ways meet in
 * ReleaseSkill, which starts the cool-down, then searches around the stored point and attacks.
 * OnFrameUpdate runs the cool-down out, and until then the release methods refuse.
 */
#include "battle/skills/ActiveSkill.h"

#include "battle/BattleContext.h"
#include "data/GameConst.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <algorithm>

namespace battle {

ActiveSkill::ActiveSkill(int id, int lv) : Skill(id, lv, nullptr) {
    setLevel(lv);
}

float ActiveSkill::getAttackRange() {
    return info.attackarea();
}

BattleContext& ActiveSkill::battle() const {
    const auto& current = flow::GameControl::currentLevel;
    return current && current->alive() ? current->battle() : BattleContext::detached();
}

void ActiveSkill::setLevel(int lv) {
    // The inner max keeps the bounds in order, which std::clamp requires: a MaxLv of -1 gives the
    // range 0 to 0.
    level = std::clamp(lv, 0, std::max(info.maxlv(), 0));
}

void ActiveSkill::Finish() {
    Skill::Finish();
}

void ActiveSkill::ActiveReleaseSkill(engine::Vector3 point) {
    if (isCooling) {
        return;
    }
    pos = {point.x, 0.0f, point.z};
    auto& starters = data::GameConst::ActiveSkillEffectPaths();
    if (!starters.contains(ID)) {
        ReleaseSkill();
        return;
    }
    // The impact keeps this cast's point: a later cast during the flight must not move it.
    auto strike = callback(&ActiveSkill::releaseAt);
    starters.at(ID)(pos, [strike, at = pos] { strike(at); });
}

void ActiveSkill::releaseAt(engine::Vector3 point) {
    // The cool-down starts at the impact, not at the cast, so two casts can be in flight together.
    // The first to land starts it, and one landing while it still runs is dropped here.
    if (isCooling) {
        return;
    }
    pos = point;
    ReleaseSkill();
}

bool ActiveSkill::ReleaseSkill() {
    if (isCooling) {
        return false;
    }
    coolingTimeCounter = 0;
    isCooling = true;
    FindTarget();
    AttackTarget();
    return true;
}

void ActiveSkill::FindTarget() {
    targets.clear();
    const int count = getFindTargetCount();
    if (count <= 0) {
        return;
    }
    // The nearest `count` within the area, measured from the cast point; one monster must be
    // alive, more may include bodies not yet removed. No element or flying test.
    TargetQuery query = TargetQuery::sphere(pos, info.attackarea());
    query.presence = info.findtargettype() == 2 && count == 1 ? TargetQuery::Presence::Alive
                                                              : TargetQuery::Presence::Present;
    query.count = static_cast<std::size_t>(count);
    search(query, targets);
}

void ActiveSkill::OnFrameUpdate() {
    // The counter moves only while cooling. With a getCD() of 90, the 90th step after the release
    // makes the skill ready.
    if (isCooling && ++coolingTimeCounter >= getCD()) {
        isCooling = false;
    }
}

int ActiveSkill::getCDSecond() const {
    // There are 30 steps to a second. With a getCD() of 100 and 45 steps counted, 55 / 30 gives 1.
    return isCooling ? (getCD() - coolingTimeCounter) / 30 : 0;
}

float ActiveSkill::getCDPercentage() const {
    if (!isCooling) {
        return 1.0f;
    }
    const int cd = getCD();
    // The casts come before the division because whole numbers would give 0 for a partly run
    // cool-down; 75 of 100 steps left gives 0.75.
    return cd <= 0 ? 0.0f : static_cast<float>(cd - coolingTimeCounter) / static_cast<float>(cd);
}

} // namespace battle
