/*
 * Holds one table of factories for the whole process and builds skills from it; a failed build
 * becomes a log line and a null that the caller must test for.
 */
#include "battle/skills/SkillRegistry.h"

#include "battle/skills/Skill.h"

#include <spdlog/spdlog.h>

#include <exception>
#include <utility>

namespace battle {

void SkillRegistry::add(int skillId, Maker maker) {
    if (!maker) {
        spdlog::error("SkillRegistry.add({}): no maker given", skillId);
        return;
    }
    makers().insert_or_assign(skillId, std::move(maker));
}

std::shared_ptr<Skill> SkillRegistry::make(int skillId, int level, const std::shared_ptr<GameEntity>& owner) {
    const auto it = makers().find(skillId);
    if (it == makers().end()) {
        spdlog::error("SkillRegistry: no skill kind for skill {}", skillId);
        return nullptr;
    }
    try {
        // Runs the skill's constructor, which throws when the configuration store is absent.
        return it->second(level, owner);
    } catch (const std::exception& e) {
        spdlog::error("SkillRegistry: skill {} cannot be made: {}", skillId, e.what());
        return nullptr;
    }
}

bool SkillRegistry::has(int skillId) {
    return makers().contains(skillId);
}

void SkillRegistry::reset() {
    makers().clear();
}

std::map<int, SkillRegistry::Maker>& SkillRegistry::makers() {
    // Created at the first call, so a registration can come before other static objects exist.
    static std::map<int, Maker> table;
    return table;
}

} // namespace battle
