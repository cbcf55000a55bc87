#pragma once

#include "battle/skills/Skill.h"

#include <memory>

namespace battle {

// The puppet soldier's shell (1013): the base strike on the monsters found around the puppet,
// released by the shell's landing, never by itself.
class JinPuppetSkillB final : public Skill {
public:
    JinPuppetSkillB(int id, int level, const std::shared_ptr<GameEntity>& release)
        : Skill(id, level, release) {
        isAutoRelease = false;
    }
};

} // namespace battle
