#pragma once

#include "battle/skills/Skill.h"

#include <memory>

namespace battle {

// The Gatling tower's volley: one bullet at every unit around a point. The tower asks for it on
// each of its attacks and keeps it in its `skill` field.
class GatlingTowerSkillA final : public Skill {
public:
    static constexpr int kId = 1028;
    static inline const std::string kBulletPath =
        "assets/gamelogic/res/prefab/effect/towerEffect/zidan.prefab";

    GatlingTowerSkillA(int level, const std::shared_ptr<GameEntity>& release);

    // True when it fired at the units around `position`: not finished, not cooling, and the
    // area search there found some; the cool-down then starts.
    bool ActiveReleaseSkill(engine::Vector3 position);
    // The automatic release: the base search, then a fresh area search around the first target
    // found, so it never fires at an area list left from an earlier release.
    bool ReleaseSkill() override;
    // One bullet per area target, each with its own roll.
    void BeforeAttack() override;
};

} // namespace battle
