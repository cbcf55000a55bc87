#pragma once

#include "battle/BattleContext.h"
#include "battle/BattleTypes.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffSlot.h"
#include "battle/effects/EffectManager.h"
#include "battle/heroes/Hero.h"
#include "battle/monsters/Enemy.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillSlot.h"
#include "battle/soldiers/Soldier.h"
#include "battle/towers/Tower.h"
#include "battle/units/UnitAnimation.h"
#include "data/GameGlobalData.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/MainLoop.h"
#include "engine/scene/Scene.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "library/pools/EffectPool.h"
#include "screens/ScreenTypes.h"
#include "tests/data/ProgressFixture.h"
#include "tests/game/ShippedContent.h"
#include "tests/support/BundleFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace battle {

// A unit kind for tests: fights the opponent it is given (or what `finder` picks), counts the
// hooks the tests watch and writes its state handler's runs into a journal when given one.
template <class Kind>
class FakeUnit : public Kind {
public:
    std::shared_ptr<GameEntity> FindTarget() override {
        if (finder) {
            return finder();
        }
        return opponent.live();
    }
    void Init() override {
        ++inits;
        this->SetIdel();
    }
    void idleHandler() override {
        note(journalName);
        Kind::idleHandler();
    }
    bool DodgeHit() override {
        ++dodgeRolls;
        return Kind::DodgeHit();
    }
    void attackOnceFinish() override { ++cycles; }
    void SetDead() override {
        ++deaths;
        Kind::SetDead();
    }
    void dodgeDamage() override { ++dodgeVisuals; }
    void SetDamage(double damage, int damageType, int minusDefense) override {
        ++damages;
        Kind::SetDamage(damage, damageType, minusDefense);
    }
    void updateSpeed() override { ++speedUpdates; }
    void onHit(const std::shared_ptr<GameEntity>& by) { hitBy.push_back(by); }

    void note(const std::string& what) {
        if (journal != nullptr) {
            journal->push_back(what);
        }
    }
    int counter() const { return this->_attackIntervalCounter; }
    bool dodged() const { return this->_attackIsDodged; }
    bool hitFlag() const { return this->_isHit; }
    bool hasHandler() const { return this->hasStateHandler(this->currentState()); }
    // What the unit's RecordingAnimation was told to play.
    const std::vector<std::string>& plays() const;

    UnitRef<GameEntity> opponent;
    std::function<std::shared_ptr<GameEntity>()> finder;
    std::vector<std::string>* journal = nullptr;
    // What the idle handler writes into the journal.
    std::string journalName = "handler";
    std::vector<std::shared_ptr<GameEntity>> hitBy;
    int inits = 0;
    int dodgeRolls = 0;
    int cycles = 0;
    int deaths = 0;
    int dodgeVisuals = 0;
    int damages = 0;
    int speedUpdates = 0;
};

// The unit base alone, for what every kind inherits unless it replaces it.
using FakeBaseUnit = FakeUnit<GameEntity>;
using FakeTower = FakeUnit<Tower>;
using FakeEnemy = FakeUnit<Enemy>;
using FakeSoldier = FakeUnit<Soldier>;
// A hero for tests of what stands around heroes: it steps as the unit base does (state handlers,
// no planning), so its handlers can be watched.
class UnitBaseHero : public Hero {
public:
    library::Facts createGoalState() override { return {{"idle", true}}; }
    void OnFrameUpdate() override { GameEntity::OnFrameUpdate(); }

protected:
    void start() override { GameEntity::start(); }
};
using FakeHero = FakeUnit<UnitBaseHero>;

// An animation adapter that writes what it is told to play.
class RecordingAnimation final : public UnitAnimation {
public:
    void playIdle() override { plays.push_back("idle"); }
    void playRun() override { plays.push_back("walk"); }
    void playAttack() override { plays.push_back("attack"); }
    void playDead() override { plays.push_back("die"); }
    void playHit() override { plays.push_back("hit"); }
    void OnFrameUpdate() override {}
    std::vector<std::string> plays;

protected:
    void awake() override {}
};

template <class Kind>
const std::vector<std::string>& FakeUnit<Kind>::plays() const {
    return std::static_pointer_cast<RecordingAnimation>(this->_animation)->plays;
}

// A buff whose tick and undo can be watched and acted on.
class WatchedBuff : public Buff {
public:
    explicit WatchedBuff(int id = 1000, int level = 1) : buffId(id) { this->level = level; }
    int GetId() override { return buffId; }
    void run() override {
        Buff::run();
        ++runs;
        if (onRun) {
            onRun(*this);
        }
    }
    void UpdateEffect() override {
        ++updates;
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void ResetEffect() override {
        Buff::ResetEffect();
        ++undos;
    }
    using Buff::change;
    using Buff::changeShare;
    using Buff::changeSpeed;

    int buffId;
    int runs = 0;
    int updates = 0;
    int undos = 0;
    std::function<void(WatchedBuff&)> onRun;
    std::function<void(WatchedBuff&)> onUpdate;
};

// A skill whose strikes and ticks are written down.
class WatchedSkill : public Skill {
public:
    using Skill::Skill;
    void SingleAttack(const std::shared_ptr<GameEntity>& target) override {
        struck.push_back(target);
        Skill::SingleAttack(target);
    }
    void releaseBuff(const std::shared_ptr<GameEntity>& target) override { buffed.push_back(target); }
    void AfterAttack() override { ++afters; }
    void OnFrameUpdate() override {
        ++ticks;
        if (journal != nullptr) {
            journal->push_back("skill");
        }
        if (onTick) {
            onTick();
        }
        Skill::OnFrameUpdate();
    }
    void Finish() override {
        ++finishes;
        Skill::Finish();
    }
    void hit(const std::shared_ptr<GameEntity>& unit) { hits.push_back(unit); }

    std::vector<std::shared_ptr<GameEntity>> struck;
    std::vector<std::shared_ptr<GameEntity>> buffed;
    std::vector<std::shared_ptr<GameEntity>> hits;
    std::vector<std::string>* journal = nullptr;
    std::function<void()> onTick;
    int afters = 0;
    int ticks = 0;
    int finishes = 0;
};

// The game's bar template and the generated battle atlas it draws from, as bundle entries.
inline tests::BundleFolder::Entries barTemplates() {
    return {{"assets/gamelogic/res/prefab/map/bar.prefab",
             tests::fileBytes(TALLOWFEN_BATTLE_TEMPLATES "/bar.prefab")},
            {"assets/gamelogic/res/image/battleatlas.asset",
             tests::fileBytes(TALLOWFEN_GENERATED_IMAGES "/battleAtlas.asset")},
            {"assets/gamelogic/res/image/battleatlas.png",
             tests::fileBytes(TALLOWFEN_GENERATED_IMAGES "/battleAtlas.png")}};
}

// A fresh battle: a configuration store with skill rows, a running level that is the
// controller's current one, an empty effect pool, and the battle seeded.
// Logic steps run in the controller's order (level, effects, global progress).
class BattleFixture : public data::ProgressFixture {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;

    void SetUp() override {
        ProgressFixture::SetUp();
        engine::Time::reset();
        flow::GameControl::reset();
        // The maps here are stand-ins carrying only what each test needs.
        flow::GameControl::checkPlayableMaps = false;
        library::EffectPool::clear();
        engine::Random::seed(7);
        flow::GameControl::setBattleSeed(7);
        screens::ScreenTypes::registerAll();
        registerBattleTypes();
        addSkill(kSkill, 30, 3.0f, 10, 10);
        neverEndingMap();
    }
    void TearDown() override {
        scene.clear();
        library::EffectPool::clear();
        library::EffectPool::setTemplateSource(nullptr);
        flow::GameControl::reset();
        engine::Time::reset();
        ProgressFixture::TearDown();
    }

    // Registers the store and makes the level, built from kBattleMap; call after the last
    // addSkill.
    void startBattle() {
        start();
        level = engine::GameObject::create("level")->addComponent<flow::Level>();
        build(*level);
        flow::GameControl::currentLevel = level;
    }
    // Builds `battle` from kBattleMap.
    static void build(flow::Level& battle) {
        battle.setId(kBattleMap);
        battle.Init();
    }

    // A skill row: cool-down, search radius, damage band; the search takes monsters, one of
    // them, of any area.
    ConfigProtobuf::SkillConfig& addSkill(int id, int interval, float range, int minAttack, int maxAttack) {
        auto* entry = configs.add_skillconfigs();
        entry->set_key(id);
        auto& row = *entry->mutable_value();
        row.set_id(id);
        row.set_maxlv(5);
        row.set_attackinterval(interval);
        row.set_attackrange(range);
        row.set_minattack(minAttack);
        row.set_maxattack(maxAttack);
        row.set_findtargettype(2);
        row.set_findtargetcount(1);
        row.set_upgradecostgold(100);
        return row;
    }

    // A unit of kind T at `position` with a RecordingAnimation (unless `animated` is false),
    // made now; its start hook runs at the next frame.
    template <class T>
    std::shared_ptr<T> unit(const std::string& name, engine::Vector3 position = {}, bool animated = true) {
        auto object = engine::GameObject::create(name);
        object->transform().setPosition(position);
        if (animated) {
            object->addComponent<RecordingAnimation>();
        }
        auto made = object->addComponent<T>();
        made->currentLevel = level;
        return made;
    }
    // A fighting unit: in reach 1, 1000 hit points, a steady attack of `attack`.
    template <class T>
    std::shared_ptr<T> fighter(const std::string& name, engine::Vector3 position = {}, double attack = 10) {
        auto made = unit<T>(name, position);
        made->attackInterval = 30;
        made->attackRange = 1.0f;
        made->maxHp = 1000;
        made->setHp(1000);
        made->minAttack = attack;
        made->maxAttack = attack;
        return made;
    }

    // The running effects of the fixture's battle.
    EffectManager& effects() {
        return level ? level->battle().effects() : BattleContext::detached().effects();
    }

    // One rendered frame: start hooks of new units, no logic step.
    void frame() { loop.frame(kFrame); }
    // Logic steps in the controller's order.
    void logicStep(int count = 1) {
        for (int i = 0; i < count; ++i) {
            level->OnFrameUpdate();
            effects().OnFrameUpdate();
            level->battle().activeSkills().OnFrameUpdate();
        }
    }

    static constexpr int kSkill = 1008;
    // Its only wave never comes: the battle neither ends nor sends monsters by itself.
    static constexpr int kBattleMap = 1;

    void neverEndingMap() {
        for (auto& entry : *maps.mutable_data()) {
            if (entry.value().id() == kBattleMap) {
                auto& map = *entry.mutable_value();
                map.set_life(20);
                map.mutable_waves()->add_data()->set_delay(std::numeric_limits<int>::max());
            }
        }
    }

    engine::Scene scene;
    engine::MainLoop loop{scene, nullptr};
    std::shared_ptr<flow::Level> level;
};

} // namespace battle
