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

float distanceBetween(const GameEntity& a, engine::Vector3 point) {
    return engine::Vector3::Distance(a.transform().position(), point);
}

// Keeps, in order, the entries of `list` whose unit exists and passes `keep(place, unit)`,
// place being the entry's index before any was dropped; one pass, so a long list costs no more
// than its length.
template <class Keep>
void keepTargets(std::vector<UnitRef<GameEntity>>& list, Keep keep) {
    std::size_t place = 0;
    std::size_t kept = 0;
    for (; place < list.size(); ++place) {
        const auto unit = list[place].get();
        if (unit && keep(place, *unit)) {
            if (kept != place) {
                list[kept] = std::move(list[place]);
            }
            ++kept;
        }
    }
    list.resize(kept);
}

template <class List>
void appendAll(std::vector<UnitRef<GameEntity>>& out, const List& units) {
    for (const auto& unit : units) {
        out.emplace_back(unit);
    }
}

} // namespace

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

void Skill::UpgradeLevel() {
    level = std::min(level + 1, info.maxlv());
}

void Skill::Finish() {
    release.reset();
    isFinish = true;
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
    spdlog::info("释放技能");
    coolingTimeCounter = 0;
    isCooling = true;
    BeforeAttack();
    return true;
}

void Skill::addCandidates(std::vector<UnitRef<GameEntity>>& list, bool oneOnly) {
    const std::shared_ptr<flow::Level> current = flow::GameControl::currentLevel;
    if (!current || !current->alive()) {
        return;
    }
    switch (info.findtargettype()) {
    case 1:
        if (oneOnly) {
            if (const auto owner = release.get()) {
                list.emplace_back(owner);
            }
        } else {
            appendAll(list, current->GetTowers());
        }
        break;
    case 2:
        if (oneOnly) {
            if (const auto nearest = findOneMinDistanceTarget(current->GetEnemies())) {
                list.emplace_back(nearest);
            }
        } else {
            appendAll(list, current->GetEnemies());
        }
        break;
    case 3:
        appendAll(list, current->GetSoldiers());
        break;
    case 4:
        if (const auto& hero = current->getBattleHero()) {
            list.emplace_back(hero);
        }
        break;
    default:
        break;
    }
}

bool Skill::accepts(const GameEntity& unit) const {
    return (findWuXingType == -1 || unit.WuXingID == findWuXingType) && (!unit.isFlying || findIsFly);
}

void Skill::FindTarget() {
    targets.clear();
    const auto owner = release.get();
    if (!owner) {
        return;
    }
    const int count = getFindTargetCount();
    addCandidates(targets, count == 1);
    const engine::Vector3 here = owner->transform().position();
    sortTarget(targets, here);
    const float range = getAttackRange();
    // The count applies to the sorted places before the other tests: a unit that fails them is
    // not replaced by a farther one.
    const auto places = static_cast<std::size_t>(std::max(count, 0));
    keepTargets(targets, [&](std::size_t place, const GameEntity& unit) {
        return accepts(unit) && place < places && distanceBetween(unit, here) <= range;
    });
}

void Skill::findAttackAreaTarget(engine::Vector3 position) {
    areaTargets.clear();
    const float area = info.attackarea();
    if (area <= 0) {
        return;
    }
    addCandidates(areaTargets, false);
    sortTarget(areaTargets, position);
    keepTargets(areaTargets, [&](std::size_t, const GameEntity& unit) {
        return accepts(unit) && distanceBetween(unit, position) <= area;
    });
}

void Skill::sortTarget(std::vector<UnitRef<GameEntity>>& list, engine::Vector3 point) {
    ranked.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto unit = list[i].get()) {
            const float d = distanceBetween(*unit, point);
            ranked.push_back({d, i, std::move(unit)});
        }
    }
    // Ties keep the order of registration, without the buffer a stable sort would allocate.
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.distance < b.distance || (a.distance == b.distance && a.order < b.order);
    });
    list.clear();
    for (Ranked& r : ranked) {
        list.emplace_back(r.unit);
    }
    ranked.clear();
}

template <class List>
std::shared_ptr<GameEntity> Skill::findOneMinDistanceTarget(const List& list) {
    const auto owner = release.get();
    if (!owner) {
        return nullptr;
    }
    const engine::Vector3 here = owner->transform().position();
    std::shared_ptr<GameEntity> best;
    float bestDistance = 0;
    for (const auto& unit : list) {
        if (!isLive(unit)) {
            continue;
        }
        const float d = distanceBetween(*unit, here);
        if (!best || d < bestDistance) {
            best = unit;
            bestDistance = d;
        }
    }
    return best && bestDistance <= getAttackRange() ? best : nullptr;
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
    if (damage > 0) {
        target->SetDamage(damage, DamageType, 0);
    }
    if (isLive(target)) {
        releaseBuff(target);
    }
}

void Skill::OnFrameUpdate() {
    if (isFinish) {
        return;
    }
    if (isCooling) {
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
