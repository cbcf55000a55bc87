/*
 * Resolves the marker's parts once in awake, then works from one weak reference to a skill: while
 * that is empty or finished, update hands over to findSkill, otherwise it samples isCooling. Both
 * paths end in showBody, which switches the part on or off. A picture, part or atlas that was not
 * found is skipped where it would be used, so the marker keeps running without it.
 */
#include "battle/towers/TowerSkillIcon.h"

#include "battle/skills/Skill.h"
#include "battle/skills/SkillSlot.h"
#include "battle/towers/Tower.h"
#include "battle/units/TemplateAnchor.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/assets/AssetKinds.h"
#include "library/widgets/TextureAtals.h"

#include <spdlog/spdlog.h>

namespace battle {

void TowerSkillIcon::awake() {
    try {
        // A failed load is caught here and leaves _ta null; findSkill then skips the picture but
        // still shows and hides the part.
        _ta = library::AssetBundleLoader::Load<library::TextureAtals>(gameObjectPtr(), kAtlasPath);
    } catch (const std::exception& e) {
        spdlog::error("{}: no skill pictures: {}", gameObject().name(), e.what());
    }
    if (const auto picture = findBelow(*this, srPath).lock()) {
        sr = picture->getComponent<engine::SpriteRenderer>();
    }
    body = findBelow(*this, bodyPath);
    for (engine::Transform* up = transform().parent(); up != nullptr; up = up->parent()) {
        if (auto tower = up->gameObject().getComponent<Tower>()) {
            t = tower;
            break;
        }
    }
}

bool TowerSkillIcon::findSkill() {
    const auto tower = t.lock();
    if (!tower || !tower->alive() || !tower->skills || tower->skills->skills().empty()) {
        showBody(false);
        return false;
    }
    const auto first = tower->skills->skills().at(0);
    _skill = first;
    _time = 0;
    if (sr && _ta) {
        sr->sprite = _ta->getSpriteByName(std::to_string(first->ID));
    }
    showBody(!first->isCooling);
    return true;
}

void TowerSkillIcon::update() {
    const auto skill = _skill.lock();
    if (!skill || skill->isFinish) {
        _skill.reset();
        findSkill();
        return;
    }
    _time += engine::Time::unscaledDeltaTime();
    if (_time >= kCheckSeconds) {
        // Subtracting keeps the remainder, so the rhythm does not drift: a sum of 0.13 leaves 0.03
        // for the next check.
        _time -= kCheckSeconds;
        showBody(!skill->isCooling);
    }
}

void TowerSkillIcon::showBody(bool show) {
    if (const auto part = body.lock(); part && part->activeSelf() != show) {
        part->setActive(show);
    }
}

void TowerSkillIcon::onDestroy() {
    t.reset();
    _skill.reset();
    _ta.reset();
}

} // namespace battle
