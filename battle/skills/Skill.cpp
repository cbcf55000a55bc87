/*
 * Runs a skill from cool-down to strike: OnFrameUpdate counts steps, ReleaseSkill searches,
 * startRelease begins the cool-down, and BeforeAttack leads through AttackTarget to SingleAttack
 * for each target. A search that finds nothing starts no cool-down, so an automatic skill searches
 * again at the next step. The target lists hold references that may outlive their units, so the
 * loops resolve an entry just before striking it. Finish closes all these paths through isFinish.
 */
#include "battle/skills/Skill.h"

#include "battle/BattleContext.h"
#include "battle/heroes/Hero.h"
#include "battle/monsters/Enemy.h"
#include "battle/soldiers/Soldier.h"
#include "battle/towers/Tower.h"
#include "battle/units/GameEntity.h"
#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "data/PBData.h"
#include "flow/GameControl.h"
#include "flow/Level.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

namespace battle {
namespace {

const ConfigProtobuf::SkillConfig& skillRow(int id) {
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    if (!store) {
        throw std::runtime_error("Skill " + std::to_string(id) + ": no configuration store");
    }
    return store->getSkillConfig(id);
}

} // namespace

// info is the skill's own copy of the row. The lookup runs in the initialiser list, so when it
// throws no skill comes into being.
Skill::Skill(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : ID(id), info(skillRow(id)), level(lv), release(owner) {}

Skill::~Skill() = default;

float Skill::getAttackRange() {
    return info.attackrange();
}

double Skill::getAttack() {
    return data::GameGlobalData::getSkillAttack(info, level, battle().random());
}

BattleContext& Skill::battle() const {
    const auto owner = release.get();
    return owner ? owner->battle() : BattleContext::detached();
}

double Skill::getUpgraderCostGold() {
    return data::GameGlobalData::getSkillUpgradeCostGold(info, level);
}

int Skill::getFindTargetCount() {
    return info.findtargetcount();
}

int Skill::getCD() const {
    return data::GameGlobalData::getSkillCD(info, level);
}

// With a maxlv of 5, level 4 becomes 5 and then stays there.
void Skill::UpgradeLevel() {
    level = std::min(level + 1, info.maxlv());
}

void Skill::Finish() {
    release.reset();
    // Guarded callbacks test this flag, so an effect still in flight no longer strikes for the
    // skill.
    isFinish = true;
    // Also ends an AttackTarget loop that is running, since it compares its index with the current
    // size.
    targets.clear();
    areaTargets.clear();
}

bool Skill::ReleaseSkill() {
    if (isFinish || isCooling) {
        return false;
    }
    FindTarget();
    if (targets.empty()) {
        return false;
    }
    startRelease();
    return true;
}

void Skill::startRelease() {
    spdlog::info("释放技能");
    coolingTimeCounter = 0;
    // Set before the strike, so a ReleaseSkill called from within it is refused.
    isCooling = true;
    BeforeAttack();
}

TargetQuery Skill::withTests(TargetQuery area) const {
    area.element = findWuXingType;
    area.flying = findIsFly ? TargetQuery::Flying::Any : TargetQuery::Flying::GroundOnly;
    return area;
}

void Skill::search(const TargetQuery& query, std::vector<UnitRef<GameEntity>>& list) {
    const auto owner = release.get();
    std::shared_ptr<flow::Level> current = owner ? owner->level() : nullptr;
    // A skill without an owner (the player's) searches the running battle.
    if (!current) {
        current = flow::GameControl::currentLevel;
    }
    if (!current || !current->alive()) {
        return;
    }
    static constexpr flow::UnitKind kKinds[] = {flow::UnitKind::Towers, flow::UnitKind::Monsters,
                                                flow::UnitKind::Soldiers, flow::UnitKind::Hero};
    const int type = info.findtargettype();
    // The row counts kinds from 1 and the array from 0: type 2 reads kKinds[1], the monsters. The
    // check keeps the index inside the array.
    if (type < 1 || type > 4) {
        return;
    }
    current->units().find(kKinds[type - 1], query, found);
    for (auto& unit : found) {
        list.emplace_back(unit);
    }
    // Emptied at once, so the shared pointers in this reused buffer do not keep units alive until
    // the next search.
    found.clear();
}

void Skill::FindTarget() {
    targets.clear();
    const auto owner = release.get();
    if (!owner) {
        return;
    }
    const int count = getFindTargetCount();
    const engine::Vector3 here = owner->transform().position();
    TargetQuery query = withTests(TargetQuery::sphere(here, getAttackRange()));
    if (info.findtargettype() == 1 && count == 1) {
        // A tower's one target is the tower itself, at distance 0.
        if (query.inArea(here) && query.passesTests(*owner)) {
            targets.emplace_back(owner);
        }
        return;
    }
    // The nearest units take the places, then the tests drop some: a unit that fails them is not
    // replaced by a farther one. Of the monsters, one target is the nearest live one; more count
    // the bodies not yet removed too.
    query.presence = info.findtargettype() == 2 && count == 1 ? TargetQuery::Presence::Alive
                                                              : TargetQuery::Presence::Present;
    // A negative count is raised to 0 first; cast directly, -1 would become a huge number.
    query.count = static_cast<std::size_t>(std::max(count, 0));
    // With a count of 3 and one of the three nearest failing a test, two targets remain.
    query.countBeforeTests = true;
    search(query, targets);
}

void Skill::findAttackAreaTarget(engine::Vector3 position) {
    areaTargets.clear();
    const float area = info.attackarea();
    if (area <= 0) {
        return;
    }
    TargetQuery query = withTests(TargetQuery::sphere(position, area));
    // Bodies not yet removed are listed too; SingleAttack passes over whatever is not live.
    query.presence = TargetQuery::Presence::Present;
    search(query, areaTargets);
}

void Skill::BeforeAttack() {
    AttackTarget();
}

void Skill::AttackTarget() {
    if (targets.empty()) {
        return;
    }
    // By index: a strike may start a search that refills the list.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (const auto unit = targets[i].get()) {
            SingleAttack(unit);
        }
    }
    // Runs once per strike, even if no entry could be resolved. AttackAreaTarget has no such call.
    AfterAttack();
}

void Skill::AttackAreaTarget() {
    for (std::size_t i = 0; i < areaTargets.size(); ++i) {
        if (const auto unit = areaTargets[i].get()) {
            SingleAttack(unit);
        }
    }
}

void Skill::SingleAttack(const std::shared_ptr<GameEntity>& target) {
    if (!isLive(target)) {
        return;
    }
    const double damage = getAttack();
    // A draw of 0 or less skips the damage but not the buff, so a skill can work by its buff
    // alone.
    if (damage > 0) {
        target->SetDamage(damage, DamageType, 0);
    }
    // Asked again because the damage may have killed the target.
    if (isLive(target)) {
        releaseBuff(target);
    }
}

void Skill::OnFrameUpdate() {
    if (isFinish) {
        return;
    }
    if (isCooling) {
        // With a getCD of 3, the third step ends the cool-down and returns; the fourth is the
        // first that can release. getCD is read at each step, so an upgrade affects a cool-down
        // already running.
        if (++coolingTimeCounter >= getCD()) {
            coolingTimeCounter = 0;
            isCooling = false;
        }
        return;
    }
    if (isAutoRelease) {
        ReleaseSkill();
    }
}

} // namespace battle
