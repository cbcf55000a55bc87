/*
 * Gives a scripted player its hero, its element combinations and its skill casts, partly through
 * game data and partly through pointer events on the battle's own objects. Two functions set up
 * global state before a battle; the rest act on a running level. In each casting pass the live
 * enemies are gathered once, a mark is picked for each ready skill, and a drag is played on that
 * skill's button. The caster remembers skills released but not yet cooling, so repeated passes
 * don't cast them twice.
 */
#include "tests/support/PlayerAssists.h"

#include "battle/heroes/Hero.h"
#include "battle/monsters/Enemy.h"
#include "battle/skills/ActiveSkill.h"
#include "battle/towers/Tower.h"
#include "battle/towers/WuXingTransport.h"
#include "data/GameGlobalData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "flow/level/MapPath.h"
#include "screens/battle/ActiveSkillItem.h"
#include "screens/battle/BattleMainUI.h"
#include "tests/support/PlayerTaps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tests {
namespace {

constexpr int kMeteor = 10000;
constexpr int kLightning = 10001;
constexpr int kGuards = 10002;
constexpr int kLeastMeteorCrowd = 3;

// Only x and z count, so a difference in y never puts an enemy outside a radius.
float groundDistance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Keeps the level's order, which the guards' mark and the tie-breaks below depend on.
std::vector<std::shared_ptr<battle::Enemy>> liveEnemies(const flow::Level& level) {
    std::vector<std::shared_ptr<battle::Enemy>> live;
    for (const auto& enemy : level.GetEnemies()) {
        if (battle::isLive(enemy)) {
            live.push_back(enemy);
        }
    }
    return live;
}

// Tries each enemy's position as the centre and counts the enemies within the radius, the centre
// itself included. Starting one below the least crowd lets the strict comparison accept exactly
// three. With crowds of 2, 4 and 4, the second enemy is chosen, since a tie keeps the earlier one.
std::optional<engine::Vector3> meteorMark(const std::vector<std::shared_ptr<battle::Enemy>>& enemies,
                                          float radius) {
    std::optional<engine::Vector3> best;
    int most = kLeastMeteorCrowd - 1;
    for (const auto& centre : enemies) {
        const engine::Vector3 c = centre->transform().position();
        int crowd = 0;
        for (const auto& other : enemies) {
            crowd += groundDistance(c, other->transform().position()) <= radius ? 1 : 0;
        }
        if (crowd > most) {
            most = crowd;
            best = c;
        }
    }
    return best;
}

std::optional<engine::Vector3> lightningMark(const std::vector<std::shared_ptr<battle::Enemy>>& enemies) {
    std::shared_ptr<battle::Enemy> strongest;
    for (const auto& enemy : enemies) {
        if (!strongest || enemy->hp() > strongest->hp()) {
            strongest = enemy;
        }
    }
    return strongest ? std::optional(strongest->transform().position()) : std::nullopt;
}

// The early return for an empty list is what makes front() valid below. A skill id without a case
// gets no mark and so is never cast.
std::optional<engine::Vector3> mark(int skillId, battle::ActiveSkill& skill,
                                    const std::vector<std::shared_ptr<battle::Enemy>>& enemies) {
    if (enemies.empty()) {
        return std::nullopt;
    }
    switch (skillId) {
    case kMeteor:
        return meteorMark(enemies, skill.getAttackRange());
    case kLightning:
        return lightningMark(enemies);
    case kGuards:
        return enemies.front()->transform().position();
    default:
        return std::nullopt;
    }
}

} // namespace

void takeHeroIntoBattle(int id, int stars) {
    // A hero that already has more stars keeps them. The loop ends only when the star count
    // reaches the target, so ask for a number the hero can attain.
    while (data::GameGlobalData::getHeroStar(id) < stars) {
        data::GameGlobalData::upgradeStar(id);
    }
    data::GameGlobalData::setHeroInBattle(id);
}

void unlockEveryCombination() {
    const auto& wxT = flow::GameControl::wxT;
    if (!wxT) {
        return;
    }
    for (int e = 1; e <= battle::WuXingTransport::kElements; ++e) {
        wxT->unlockSameAttr(e);
        wxT->unlockAToB(e);
    }
    for (int lv = 1; lv <= battle::WuXingTransport::kLevels; ++lv) {
        wxT->unlockWuXingLevel(lv);
    }
}

void SkillCaster::castReady(const flow::Level& level) {
    const auto screen = battleScreen();
    if (!screen) {
        return;
    }
    // Must run before the bar is walked: an entry left in after its skill began cooling would
    // block the next cast.
    std::erase_if(falling, [](const std::weak_ptr<battle::ActiveSkill>& s) {
        const auto skill = s.lock();
        return !skill || skill->isCooling;
    });
    // One snapshot serves every skill in this pass, so marks don't take account of what an earlier
    // cast in the pass did.
    const auto enemies = liveEnemies(level);
    for (const auto& item : screen->gameObject().getComponentsInChildren<screens::ActiveSkillItem>()) {
        const auto skill = item->skill();
        const bool isFalling = std::any_of(falling.begin(), falling.end(),
                                           [&skill](const auto& s) { return s.lock() == skill; });
        if (!skill || skill->isCooling || isFalling || !item->_sc) {
            continue;
        }
        const auto at = mark(item->_sc->id(), *skill, enemies);
        if (!at) {
            continue;
        }
        // The drag from the button: aimed on the way, cast where the finger lifts.
        auto begin = pointerAt(*at);
        item->OnBeginDrag(begin);
        auto move = pointerAt(*at);
        item->OnDrag(move);
        auto end = pointerAt(*at);
        item->OnEndDrag(end);
        ++count;
        // A skill that cools at once is held back by isCooling alone; only one still waiting to
        // cool needs remembering.
        if (!skill->isCooling) {
            falling.push_back(skill);
        }
    }
}

bool sendHero(const flow::Level& level, engine::Vector3 to) {
    const auto hero = level.getBattleHero();
    const auto road = engine::Scene::current().find("road0");
    const auto path = road ? road->getComponent<flow::MapPath>() : nullptr;
    // Everything is checked before the first tap, so a refusal leaves the hero and the road
    // untouched.
    if (!hero || !hero->alive() || !path || !hero->TargetisDead()) {
        return false;
    }
    engine::PointerEventData tap;
    hero->OnPointerClick(tap);
    auto onRoad = pointerAt(to);
    path->OnPointerClick(onRoad);
    return true;
}

int towersWithBonus(const flow::Level& level) {
    const auto& wxT = flow::GameControl::wxT;
    int count = 0;
    for (const auto& tower : level.GetTowers()) {
        // The checks are joined by "or", so a tower with several bonuses counts once; without the
        // transport the result is 0.
        if (wxT && battle::isLive(tower) &&
            (wxT->checkSameAddition(*tower) || wxT->checkAToBAddition(*tower) ||
             wxT->checkWuXingAddition(*tower))) {
            ++count;
        }
    }
    return count;
}

} // namespace tests
