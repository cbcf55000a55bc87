/*
 * Carries a tower from set-up to attack. Init loads the configuration row, derives attributes and
 * skills from it, finds a rally point and subscribes to status changes, which can rerun
 * updateAttr. idleHandler looks for a target and starts an attack once it is in range;
 * AttackTarget rolls the damage and launches an effect, and effects that settle on arrival come
 * back through arrivalCallBack and damageEnemy. Pointer input shows the range while held, or
 * announces the tower as selected after a short tap.
 */
#include "battle/towers/Tower.h"

#include "battle/BattleContext.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectLifeOver.h"
#include "battle/effects/HomingShot.h"
#include "battle/monsters/Enemy.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillSlot.h"
#include "battle/soldiers/ArmyFlag.h"
#include "battle/towers/WuXingTransport.h"
#include "battle/units/EntityInfoData.h"
#include "battle/units/TargetQuery.h"
#include "battle/units/TemplateAnchor.h"
#include "data/BuffType.h"
#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/PBData.h"
#include "engine/core/Time.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace battle {
namespace {

using data::BuffType;
using data::GameGlobalData;
using data::GameLogicEventConst;

// Registration and removal both build their handler here, so the removal names the same object and
// method that were registered.
library::EventHandler statusHandler(Tower& tower) {
    return library::EventHandler::member(&tower, &Tower::statusChangeFun);
}

// Null when the store is absent or of another type; both callers check for that.
std::shared_ptr<data::PBData> store() {
    return std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
}

} // namespace

void Tower::awake() {
    GameEntity::awake();
    FieldOfViewTransform = findBelow(*this, fieldOfViewPath);
    // A template that names its id (the towers a map places) takes its element from that row at
    // once, so the level files it correctly before its set-up.
    if (id == 0) {
        return;
    }
    // A failed lookup here is only logged and leaves the element as it was. Init repeats the
    // lookup and removes the tower if it fails again.
    try {
        if (const auto rows = store()) {
            WuXingID = rows->GetTowerConfig(id).wuxing();
        }
    } catch (const std::exception& e) {
        spdlog::error("Tower {}: no tower row ({})", id, e.what());
    }
}

void Tower::Init() {
    _pb = store();
    if (!_pb) {
        spdlog::error("Tower {}: no configuration store; the tower is removed", id);
        DestroySelf();
        return;
    }
    try {
        _tc = _pb->GetTowerConfig(id);
    } catch (const std::exception& e) {
        spdlog::error("Tower {}: no tower row ({}); the tower is removed", id, e.what());
        DestroySelf();
        return;
    }
    bodySize = 0.5f;
    setSpeed(0);
    isDead = false;
    // Both calls are virtual, so each kind adds its own flags and skills here. The row must
    // already be in _tc, because updateAttr returns at once without it.
    updateAttr();
    updateSkill();
    findToweRallyPoint();
    // Any preset other than the zero vector replaces the point just found on the map.
    if (presetRallyPoint.magnitude() > 0) {
        rallyPoint = presetRallyPoint;
    }
    SetIdel();
    library::EventCenter::addListener(GameLogicEventConst::status_change, statusHandler(*this));
    // Reached only when set-up succeeded, so onDestroy does not try to remove a listener that the
    // early returns never added.
    listening = true;
}

void Tower::DestroySelf() {
    removeArmyFlag();
    GameEntity::DestroySelf();
}

// Runs from both DestroySelf and onDestroy. The reset makes the second call do nothing, as the
// pointer no longer locks.
void Tower::removeArmyFlag() {
    if (const auto flag = armyFlag.lock(); flag && flag->alive()) {
        engine::GameObject::destroy(flag->gameObjectPtr());
    }
    armyFlag.reset();
}

void Tower::onDestroy() {
    removeArmyFlag();
    if (listening) {
        library::EventCenter::removeListener(GameLogicEventConst::status_change, statusHandler(*this));
        listening = false;
    }
    GameEntity::onDestroy();
}

// Writes the bases: the row plus the element bonuses. Buffs stay recorded over them, so an
// amount (the sword's spread, a quicker attack) comes back whole when its buff ends, and a share
// is a share of row plus bonus: the bonus grows with it.
void Tower::updateAttr() {
    if (!_tc) {
        return;
    }
    double low = GameGlobalData::GetTowerMinAttack(*_tc, false);
    double high = GameGlobalData::GetTowerMaxAttack(*_tc, false);
    if (checkSameAddition()) {
        // A fifth of the spread is added to both ends, so the spread itself is unchanged: 100 to
        // 150 becomes 110 to 160.
        const double s = (high - low) * static_cast<double>(0.2f);
        low += s;
        high += s;
    }
    minAttack = low;
    maxAttack = high;
    int steps = GameGlobalData::towerAttackSteps(*_tc);
    attackTime = kAttackTime;
    attackDodgeTime = kAttackDodgeTime;
    if (checkAToBAddition()) {
        // Fewer steps mean a shorter interval. The floor drops fractions of the tenth: 25 steps
        // lose 2 and become 23, while 9 steps lose nothing.
        steps -= static_cast<int>(std::floor(static_cast<float>(steps) * 0.1f));
    }
    attackInterval = steps;
    float range = _tc->attackrange();
    if (checkWuXingAddition()) {
        range += range * 0.1f;
    }
    attackRange = range;
    findTargetRange = range;
    WuXingID = _tc->wuxing();
    if (const auto view = FieldOfViewTransform.lock()) {
        const float r = findTargetRange;
        // Matches the flattened ellipse of the target search, which is twice as wide as it is
        // high: a range of 3 gives a scale of 6 by 3.
        view->transform().setLocalScale({2 * r, r, 1});
        view->setActive(false);
    }
}

bool Tower::checkSameAddition() {
    // Without the shared wxT object no bonus applies; the two checks below follow the same rule.
    const auto& t = flow::GameControl::wxT;
    return t && t->checkSameAddition(*this);
}

bool Tower::checkAToBAddition() {
    const auto& t = flow::GameControl::wxT;
    return t && t->checkAToBAddition(*this);
}

bool Tower::checkWuXingAddition() {
    const auto& t = flow::GameControl::wxT;
    return t && t->checkWuXingAddition(*this);
}

void Tower::updateSkill() {
    // Overrides call this before adding their own skills, so a rerun starts from an empty list.
    if (skills) {
        skills->Clear();
    }
}

std::shared_ptr<GameEntity> Tower::FindTarget() {
    const auto lvl = level();
    if (!lvl) {
        return nullptr;
    }
    const float ra = findTargetRange;
    // The half axes are the range and half the range, the same proportions as the attack check in
    // idleHandler.
    TargetQuery nearest = TargetQuery::ellipse(transform().position(), ra, ra * 0.5f);
    nearest.flying = findFly ? TargetQuery::Flying::Any : TargetQuery::Flying::GroundOnly;
    nearest.includeInvisible = false;
    // Of equal distances the later monster.
    nearest.ties = TargetQuery::Ties::LaterFirst;
    nearest.count = 1;
    return lvl->units().findOne(flow::UnitKind::Monsters, nearest);
}

void Tower::idleHandler() {
    target = FindTarget();
    const auto opponent = target.live();
    if (!opponent) {
        return;
    }
    const float ra = attackRange;
    // The search used findTargetRange, while this test uses attackRange. updateAttr sets them
    // equal, so the test matters once either changes alone; a target beyond reach is kept but not
    // attacked.
    if (ellipseInner(transform().position(), opponent->transform().position(), ra, ra * 0.5f)) {
        SetAttack();
    }
}

void Tower::AttackTarget() {
    const double roll = GetAttack();
    // A dodged attack still launches its effect and plays its sound, only with 0 damage.
    createAttackEffect(_attackIsDodged ? 0.0 : roll, DamageType, selfUnit(), target.get());
    PlayAttackSound();
}

double Tower::GetAttack() {
    // The bonuses below are all shares of this base, not of the running total, so they add up
    // instead of multiplying. With base 100, a critical share of 0.5, the timed boost and a
    // relation of 1, the result is 100 + 50 + 200 + 25 = 375.
    const double base = GameEntity::GetAttack();
    double total = base;
    // The status is tested first, so no random number is drawn while there is no critical bonus.
    if (const float c = GameGlobalData::GetStatus(BuffType::CritDamage);
        c > 0 && battle().random().value() <= 0.3f) {
        total += base * c;
        createBaoJi(target.get(), base * c);
    }
    const std::int64_t doubleEnd = GameGlobalData::GetStatusTime(BuffType::DoubleDamageDuration);
    if (doubleEnd >= 1 && doubleEnd > flow::GameControl::ServerTime()) {
        // Twice the base on top of it: three times in all, as the boost has always paid.
        total += 2 * base;
    }
    if (const auto opponent = target.get()) {
        // Each unit of the relation between the two elements is worth a quarter of the base.
        // Without a target this share is left out.
        const float share = static_cast<float>(GetWuXingRelation(WuXingID, opponent->WuXingID)) * 0.25f;
        total += base * share;
    }
    return total;
}

void Tower::PlayAttackSound() {
    if (!attackSound.empty()) {
        flow::GameControl::playSound(attackSound);
    }
}

void Tower::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                               const std::shared_ptr<GameEntity>& opponent) {
    if (!self) {
        return;
    }
    const auto shot = EffectLauncher::take<HomingShot>(attackEffect, self->getAttackStartPos().position());
    if (!shot) {
        return;
    }
    shot->enemy = opponent;
    shot->path = attackEffect;
    shot->self = self;
    shot->damage = damage;
    shot->damageType = damageType;
    EffectLauncher::launch(shot, self->battle());
}

// Places only the visual mark; GetAttack has already added the critical damage to its total.
void Tower::createBaoJi(const std::shared_ptr<GameEntity>& opponent, double /*criteDamageNum*/) {
    if (!opponent || !opponent->alive()) {
        return;
    }
    const engine::Vector3 at = opponent->getHitPos().position() + engine::Vector3{0, 0, kMarkOffset};
    EffectLifeOver::place(kCritPath, at, kMarkFrames, battle());
}

void Tower::damageEnemy(const std::shared_ptr<GameEntity>& ge, bool dodged) {
    if (!isLive(ge)) {
        return;
    }
    // A new roll at impact, so boosts and the current target count as they stand then, not as they
    // stood at launch.
    const double roll = GetAttack();
    ge->SetDamage(dodged ? 0.0 : roll, DamageType, 0);
}

std::function<void(const std::shared_ptr<GameEntity>&)> Tower::arrivalCallBack() {
    // The weak pointer keeps effects in flight from prolonging the tower's life. The dodge flag is
    // copied because the tower may have begun another attack before this one lands.
    return [weak = std::weak_ptr<Tower>(std::static_pointer_cast<Tower>(selfUnit())),
            dodged = _attackIsDodged](const std::shared_ptr<GameEntity>& ge) {
        if (const auto tower = weak.lock(); tower && tower->alive()) {
            tower->damageEnemy(ge, dodged);
        }
    };
}

void Tower::statusChangeFun(const std::string& /*eventName*/, std::any& data) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const auto* type = std::any_cast<BuffType>(&data);
    if (type != nullptr && *type == BuffType::TowerBuildCostGoldDecrease) {
        updateAttr();
    }
}

engine::Vector3 Tower::distance(const ConfigProtobuf::Point& point, engine::Vector3 pos) {
    // Map points are two-dimensional: their y is the world's z, and height is ignored.
    return {point.x() - pos.x, 0, point.y() - pos.z};
}

// Gives the graph node nearest to the position, as world x and z. Without a level or any nodes the
// position itself comes back.
engine::Vector2 Tower::findPath(engine::Vector3 pos) const {
    engine::Vector2 best{pos.x, pos.z};
    const auto lvl = level();
    if (!lvl) {
        return best;
    }
    float bestDistance = 100000000.0f;
    for (const auto& node : lvl->map().graph().nodes()) {
        // <: of equal distances the earlier node stays.
        if (const float d = distance(node.point(), pos).magnitude(); d < bestDistance) {
            bestDistance = d;
            best = {node.point().x(), node.point().y()};
        }
    }
    return best;
}

void Tower::findToweRallyPoint() {
    if (!level()) {
        return;
    }
    const engine::Vector2 p = findPath(transform().position());
    rallyPoint = {p.x, 0, p.y};
}

void Tower::ShowAttackRangeView(bool b) {
    if (const auto view = FieldOfViewTransform.lock()) {
        view->setActive(b);
    }
}

void Tower::UpgradeSkillLevel(int skillId) {
    if (!skills) {
        return;
    }
    if (const auto skill = skills->GetSkillById(skillId)) {
        skill->UpgradeLevel();
    }
}

void Tower::OnPointerDown(engine::PointerEventData& /*data*/) {
    // Unscaled time keeps the hold length the same when the game is paused or sped up.
    downTime = engine::Time::unscaledTime();
    isDown = true;
}

void Tower::update() {
    // isPress latches after the first success, so the range view is switched on once per hold.
    if (isDown && !isPress && engine::Time::unscaledTime() - downTime >= kPressSeconds) {
        isPress = true;
        ShowAttackRangeView(true);
    }
}

void Tower::OnPointerUp(engine::PointerEventData& /*data*/) {
    isDown = false;
    // A long hold only ends the range view. A shorter tap on a living tower announces it for
    // upgrading and sends its details for display.
    if (isPress) {
        isPress = false;
    } else if (!isDead) {
        library::EventCenter::dispatchEvent(GameLogicEventConst::showTowerUpgrader,
                                            std::static_pointer_cast<Tower>(selfUnit()));
        EntityInfoData info;
        info.tower(*this);
        library::EventCenter::dispatchEvent(GameLogicEventConst::showSelectEntityInfo, std::move(info));
    }
    ShowAttackRangeView(false);
}

} // namespace battle
