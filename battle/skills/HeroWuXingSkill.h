#pragma once

#include "battle/skills/Skill.h"

#include <memory>

namespace battle {

// The elemental hero's talent (1008 to 1012): the units of the hero's element that its row
// searches each get the hero's surge, HeroAddHpAttackBuff, until the next release.
class HeroWuXingSkill final : public Skill {
public:
    // Searches only the owner's element.
    HeroWuXingSkill(int id, int level, const std::shared_ptr<GameEntity>& release);

    void releaseBuff(const std::shared_ptr<GameEntity>& target) override;
};

} // namespace battle
