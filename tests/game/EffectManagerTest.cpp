/*
 * Runs the battle's effect list with a scripted effect and checks which effects are ticked, in
 * what order, and how they return to the pool. `StrikeEffect` writes its name into the fixture's
 * `journal` on each tick, and its hooks let a test add or remove effects in the middle of a pass.
 * A template source built in `SetUp` makes the objects from short JSON texts chosen by path. `aim`
 * takes and fills a strike, and `fire` also launches it into the level's battle. Calling
 * `effects().OnFrameUpdate()` runs one bare pass; `logicStep` and `GameControl` are used where the
 * pass's place within the whole step matters.
 */
#include "battle/effects/EffectManager.h"

#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/Movement.h"
#include "data/ActiveSkillMakers.h"
#include "data/GameConst.h"
#include "engine/assets/ObjectTemplate.h"
#include "tests/game/BattleFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <utility>

namespace battle {
namespace {

const std::string kStrike = "assets/gamelogic/res/prefab/effect/strike.prefab";
const std::string kBare = "assets/gamelogic/res/prefab/effect/bare.prefab";
const std::string kMove = "assets/gamelogic/res/prefab/effect/move.prefab";

// A shot that strikes its target `totalFrame` steps after its delay and ends early, without
// damage, when the target is gone or dead.
class StrikeEffect final : public BaseEffect {
public:
    void OnFrameUpdate() override {
        // The base step counts the delay down (4 becomes 3 in one pass), so it has to run before
        // `delayFrame` is tested below.
        BaseEffect::OnFrameUpdate();
        // The journal and the hook come before the checks for delay and end, so a tick is recorded
        // even when the strike itself does nothing in it.
        if (journal != nullptr) {
            journal->push_back(name);
        }
        if (onTick) {
            onTick();
        }
        // Thrown after the journal entry, so a broken effect still shows that its tick took place.
        if (throws) {
            throw std::runtime_error("broken effect");
        }
        if (!isRun || delayFrame > 0) {
            return;
        }
        const auto unit = target.live();
        if (!unit) {
            // Clearing `isRun` is how an effect reports its end; it stays registered until the
            // manager releases it in the same pass.
            isRun = false;
            return;
        }
        // Counting before comparing makes a `totalFrame` of 3 strike in the third tick, and a
        // value of 0 or 1 in the first.
        if (++currentFrame >= totalFrame) {
            unit->SetDamage(damage, data::GameConst::Holy_DAMAGE, 0);
            isRun = false;
            // Runs once the strike has landed and `isRun` is false, so whatever the hook fires
            // joins the list behind an effect that has already ended.
            if (onArrive) {
                onArrive();
            }
        }
    }

    double damage = 0;
    std::string name = "effect";
    bool throws = false;
    // Not owned: it points at the fixture's vector, and null turns recording off.
    std::vector<std::string>* journal = nullptr;
    std::function<void()> onTick;
    std::function<void()> onArrive;
};

// Writes the global progress's steps into the journal.
class JournalActiveSkill final : public data::IActiveSkill {
public:
    explicit JournalActiveSkill(std::vector<std::string>& journal) : journal(journal) {}
    void OnFrameUpdate() override { journal.push_back("active skill"); }
    void setLevel(int) override {}
    void Finish() override {}
    // A reference to the fixture's journal, which has to outlive the skill.
    std::vector<std::string>& journal;
};

// A level that writes its steps into the journal.
class JournalLevel final : public flow::Level {
public:
    void OnFrameUpdate() override {
        // Written before the base step runs, so the entry stands ahead of those that effects add
        // later in the logic step.
        journal->push_back("level");
        Level::OnFrameUpdate();
    }
    std::vector<std::string>* journal = nullptr;
};

class EffectManagerTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // This reader supplies the values a pooled strike goes back to. A property left out of the
        // JSON is read as 0, so the strike template yields a delay of 0 and a `totalFrame` of 3.
        engine::ComponentRegistry::add<StrikeEffect>("StrikeEffect",
                                                     [](StrikeEffect& e, const engine::PropertyReader& p) {
                                                         e.delayFrame = p.integer("delayFrame", 0);
                                                         e.totalFrame = p.integer("totalFrame", 0);
                                                     });
        library::EffectPool::setTemplateSource([](const std::string& path)
                                                   -> std::shared_ptr<engine::GameObject> {
            std::string text;
            if (path == kStrike) {
                text = R"({"name": "strike", "components": [{"type": "StrikeEffect", "totalFrame": 3}]})";
            } else if (path == kMove) {
                text = R"({"name": "move", "components": [{"type": "Movement", "mType": 1, "speed": 0.33}]})";
            } else if (path == kBare) {
                text = R"({"name": "bare"})";
            } else {
                // An unknown path throws, which lets a test check that `take` turns the failure
                // into a null result and a log entry.
                throw std::runtime_error("no template " + path);
            }
            return engine::ObjectTemplate::parse(text, path)->instantiate(nullptr);
        });
        startBattle();
        tower = fighter<FakeTower>("tower");
        monster = fighter<FakeEnemy>("monster", {3, 0, 0});
        level->AddTower(tower);
        level->AddEnemy(monster);
    }

    // A strike of `damage` from the tower at the monster, filled but not yet started.
    std::shared_ptr<StrikeEffect> aim(double damage = 10, const std::string& name = "effect") {
        // The odd position is there to be recognised later, when the first test checks that a
        // launched shot stands at (1, 2, 3).
        auto effect = EffectLauncher::take<StrikeEffect>(kStrike, {1, 2, 3});
        if (!effect) {
            return nullptr;
        }
        // The release finds the pool by this path, so it has to be set before the effect can end.
        effect->path = kStrike;
        effect->self = tower;
        effect->target = monster;
        effect->damage = damage;
        effect->name = name;
        effect->journal = &journal;
        return effect;
    }
    // Fires a strike of `damage` from the tower at the monster.
    std::shared_ptr<StrikeEffect> fire(double damage = 10, const std::string& name = "effect") {
        auto effect = aim(damage, name);
        if (effect) {
            EffectLauncher::launch(effect, level->battle());
        }
        return effect;
    }

    std::shared_ptr<FakeTower> tower;
    std::shared_ptr<FakeEnemy> monster;
    std::vector<std::string> journal;
};

TEST_F(EffectManagerTest, AShotFiredInAStepGetsItsFirstTickInThatStep) {
    frame();
    std::shared_ptr<StrikeEffect> shot;
    // The tower calls its finder during the level's own step, which puts the shot before the
    // effects' pass. The null check keeps it to one shot, and returning null gives the tower
    // nothing to attack itself.
    tower->finder = [&]() -> std::shared_ptr<GameEntity> {
        if (!shot) {
            shot = fire();
        }
        return nullptr;
    };
    logicStep();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(journal, std::vector<std::string>{"effect"});
    EXPECT_TRUE(shot->gameObject().activeSelf());
    EXPECT_EQ(shot->transform().position(), engine::Vector3(1, 2, 3));
    // With the tick above this makes three, the template's `totalFrame`, so the strike lands here
    // and takes the monster from 1000 to 990.
    logicStep(2);
    EXPECT_DOUBLE_EQ(monster->hp(), 990);
    EXPECT_EQ(effects().count(), 0u) << "released at the end of the step it ended in";
    EXPECT_FALSE(shot->gameObject().activeSelf());
    EXPECT_EQ(library::EffectPool::pooledCount(kStrike), 1u);
}

TEST_F(EffectManagerTest, AnEffectRegisteredDuringThePassIsTickedAndReleasedInIt) {
    auto first = fire(10, "first");
    // Setting this after the launch still works because the limit is read in each tick; the strike
    // now lands in its first.
    first->totalFrame = 1;
    std::shared_ptr<StrikeEffect> second;
    first->onArrive = [&] {
        // The second effect is registered while the list is being walked. Both strikes must land
        // in this one pass, so 1000 - 10 - 20 leaves 970.
        second = fire(20, "second");
        second->totalFrame = 1;
    };
    effects().OnFrameUpdate();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    EXPECT_DOUBLE_EQ(monster->hp(), 970);
    EXPECT_EQ(effects().count(), 0u);
    EXPECT_EQ(library::EffectPool::pooledCount(kStrike), 2u);
}

TEST_F(EffectManagerTest, AShotWhoseTargetDiedBeforeItsFirstTickDealsNothing) {
    auto shot = fire(10);
    monster->SetDamage(5000, data::GameConst::Holy_DAMAGE, 0);
    // The killing blow may count as a damage too, so the test compares with the number after it
    // rather than with 0.
    const int damagesBefore = monster->damages;
    effects().OnFrameUpdate();
    EXPECT_EQ(monster->damages, damagesBefore);
    EXPECT_EQ(effects().count(), 0u);
    EXPECT_FALSE(shot->isRun);
    EXPECT_EQ(shot->target.get(), nullptr) << "a released effect holds no unit";
    EXPECT_EQ(shot->self.get(), nullptr);
}

TEST_F(EffectManagerTest, AnEffectRegisteredTwiceIsTickedOnce) {
    tests::LogCapture logs;
    auto shot = fire();
    // `fire` has registered the shot already; this second call must be logged and change nothing,
    // or the shot would run at double speed.
    effects().addEffect(shot);
    EXPECT_EQ(effects().count(), 1u);
    EXPECT_TRUE(logs.contains("registered already"));
    effects().OnFrameUpdate();
    EXPECT_EQ(journal.size(), 1u);
}

// One table drives the test: each case changes the list once from inside the first pass, and a
// second pass then shows whether the new order lasts.
TEST_F(EffectManagerTest, RegistrationsAndRemovalsDuringThePassKeepTheOrderAndTickEachEffectOnce) {
    // Endless effects a, b and c registered in that order, and d started but not registered;
    // `during` runs once, in the first tick of `by`.
    using Effects = std::map<std::string, std::shared_ptr<StrikeEffect>>;
    struct Case {
        const char* name;
        const char* by;
        std::function<void(EffectManager&, Effects&)> during;
        std::vector<std::string> firstPass;
        std::vector<std::string> secondPass;
        std::vector<std::string> released;
        // Whether the manager is expected to log that the effect is registered already.
        bool refused;
    };
    const auto remove = [](const char* which) {
        // The name is captured as a pointer, which is fine for the string literals passed here
        // since they live as long as the program.
        return [which](EffectManager& m, Effects& e) {
            m.removeEffect(e[which]);
        };
    };
    const auto add = [](const char* which) {
        return [which](EffectManager& m, Effects& e) {
            m.addEffect(e[which]);
        };
    };
    const std::vector<Case> cases = {
        {"a later one removed is not ticked", "a", remove("c"), {"a", "b"}, {"a", "b"}, {"c"}, false},
        {"an earlier one removed skips nothing", "b", remove("a"), {"a", "b", "c"}, {"b", "c"}, {"a"}, false},
        {"one removing itself", "b", remove("b"), {"a", "b", "c"}, {"a", "c"}, {"b"}, false},
        {"one not registered is released", "a", remove("d"), {"a", "b", "c"}, {"a", "b", "c"}, {"d"}, false},
        {"one added is ticked last", "b", add("d"), {"a", "b", "c", "d"}, {"a", "b", "c", "d"}, {}, false},
        {"one added twice is ticked once", "c", add("a"), {"a", "b", "c"}, {"a", "b", "c"}, {}, true},
        {"one removed and added again goes last",
         "a",
         [this](EffectManager& m, Effects& e) {
             // Runs in a's tick, before b's turn. The removal cancels b's old place and the later
             // add puts it at the end, so the pass goes a, c, b with b ticked once.
             m.removeEffect(e["b"]);
             // Refilled, as a creator that takes it again does: the release let go of its target.
             e["b"]->target = monster;
             // The release cleared `isRun`; without starting it again, b would end at once and
             // turn up among the released.
             e["b"]->Play();
             m.addEffect(e["b"]);
         },
         {"a", "c", "b"},
         {"a", "c", "b"},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Effects left over from the case before never end on their own, so they have to be
        // cleared or they would be ticked in this one.
        effects().removeAll();
        Effects made;
        for (const char* name : {"a", "b", "c", "d"}) {
            made[name] = aim(10, name);
            // About a billion ticks, so nothing ends by arriving and a stopped effect can only
            // have been removed.
            made[name]->totalFrame = 1 << 30;
        }
        for (const char* name : {"a", "b", "c"}) {
            EffectLauncher::launch(made[name], level->battle());
        }
        // d is running but not in the list. That makes `isRun` turning false a sign of its release
        // in the case that removes it unregistered.
        made["d"]->Play();
        made[c.by]->onTick = [&, once = true]() mutable {
            // The hook is called in the second pass as well; `once` keeps it from changing the
            // list again there.
            if (std::exchange(once, false)) {
                c.during(effects(), made);
            }
        };
        // A new capture per case keeps an earlier case's refusal from counting for this one.
        tests::LogCapture logs;
        journal.clear();
        effects().OnFrameUpdate();
        EXPECT_EQ(journal, c.firstPass);
        journal.clear();
        effects().OnFrameUpdate();
        EXPECT_EQ(journal, c.secondPass);
        EXPECT_EQ(effects().count(), c.secondPass.size());
        std::vector<std::string> released;
        // The map is walked in name order, so the list of released effects can be compared
        // directly with the expected one.
        for (const auto& [name, effect] : made) {
            if (!effect->isRun) {
                released.push_back(name);
            }
        }
        EXPECT_EQ(released, c.released);
        EXPECT_EQ(logs.contains("registered already"), c.refused);
    }
}

TEST_F(EffectManagerTest, RemoveAllReleasesEffectsThatNeverEnd) {
    auto endless = fire();
    endless->totalFrame = 1 << 30;
    auto other = fire();
    effects().OnFrameUpdate();
    // After one pass both effects are still under way, one of them endless, so their release here
    // owes nothing to their own end.
    effects().removeAll();
    EXPECT_EQ(effects().count(), 0u);
    EXPECT_FALSE(endless->isRun);
    EXPECT_FALSE(endless->gameObject().activeSelf());
    EXPECT_EQ(library::EffectPool::pooledCount(kStrike), 2u);
}

TEST_F(EffectManagerTest, RemovingAnUnregisteredEffectStillReleasesIt) {
    auto shot = EffectLauncher::take<StrikeEffect>(kStrike, {});
    shot->path = kStrike;
    shot->Play();
    effects().removeEffect(shot);
    EXPECT_FALSE(shot->isRun);
    EXPECT_FALSE(shot->gameObject().activeSelf());
    EXPECT_EQ(library::EffectPool::pooledCount(kStrike), 1u);
    // The effect is already stopped and pooled. A second copy in the pool would let two later
    // users take the same object at once.
    effects().removeEffect(shot);
    EXPECT_EQ(library::EffectPool::pooledCount(kStrike), 1u) << "the pool keeps one copy";
}

TEST_F(EffectManagerTest, APooledObjectStartsFromItsTemplatesValues) {
    auto shot = fire();
    shot->delayFrame = 4;
    // The template says 3, so a leftover 9 would be seen when the object is taken again below.
    shot->totalFrame = 9;
    shot->attackCallBack = [](const std::shared_ptr<GameEntity>&) {
    };
    effects().OnFrameUpdate();
    EXPECT_EQ(shot->delayFrame, 3);
    effects().removeEffect(shot); // ended early, its delay not used up
    auto again = EffectLauncher::take<StrikeEffect>(kStrike, {});
    ASSERT_EQ(again, shot) << "the same object, back from the pool";
    // The template names no delay, so the reset has to write the reader's default of 0 rather than
    // skip the field.
    EXPECT_EQ(again->delayFrame, 0);
    EXPECT_EQ(again->totalFrame, 3);
    EXPECT_FALSE(again->attackCallBack);
}

TEST_F(EffectManagerTest, ReleasingAnObjectTheEngineDestroyedOnlyLogs) {
    tests::LogCapture logs;
    auto shot = fire();
    engine::GameObject::destroy(shot->gameObjectPtr());
    // The destruction is checked after a frame has passed; the test's pointer keeps the component
    // readable although its engine object is gone.
    frame();
    EXPECT_TRUE(shot->isDispose);
    effects().OnFrameUpdate(); // its target lives: it runs on
    effects().removeEffect(shot);
    EXPECT_TRUE(logs.contains("dispose:" + kStrike));
    // A destroyed object must stay out of the pool, or a later `take` would hand it out.
    EXPECT_EQ(library::EffectPool::pooledCount(kStrike), 0u);
}

TEST_F(EffectManagerTest, AnEffectWhoseStepThrowsIsReleasedAndTheOthersRunOn) {
    tests::LogCapture logs;
    auto broken = fire(10, "broken");
    broken->throws = true;
    // Registered after the broken one, so its journal entry shows that the pass went on past the
    // exception.
    auto good = fire(10, "good");
    effects().OnFrameUpdate();
    EXPECT_EQ(journal, (std::vector<std::string>{"broken", "good"}));
    EXPECT_TRUE(logs.contains("broken effect"));
    EXPECT_EQ(effects().count(), 1u);
    EXPECT_TRUE(effects().contains(good));
}

TEST_F(EffectManagerTest, TakingAnEffectWithoutItsComponentGivesNothingAndPoolsTheObject) {
    tests::LogCapture logs;
    // The object exists but lacks the wanted component, so it goes to the pool, while the caller
    // gets null.
    EXPECT_EQ(EffectLauncher::take<StrikeEffect>(kBare, {}), nullptr);
    EXPECT_TRUE(logs.contains("has no component"));
    EXPECT_EQ(library::EffectPool::pooledCount(kBare), 1u);
    EXPECT_EQ(EffectLauncher::take<StrikeEffect>("assets/gamelogic/res/prefab/effect/none.prefab", {}),
              nullptr);
    EXPECT_TRUE(logs.contains("no template"));
}

TEST_F(EffectManagerTest, ABeelineMovementLivesTheStepsItsDistanceTakes) {
    auto move = EffectLauncher::take<Movement>(kMove, {});
    ASSERT_NE(move, nullptr);
    move->path = kMove;
    move->startPos = {0, 0, 0};
    move->endPos = {1, 0, 0};
    int calls = 0;
    move->callBack = [&] {
        ++calls;
    };
    EffectLauncher::launch(move, level->battle());
    // A distance of 1 at 0.33 a step is 3.03 steps, rounded up to 4.
    EXPECT_EQ(move->lifeFrameTime, 4);
    // The fourth step runs the callback and ends the movement without moving it again, so it stops
    // at 0.99 instead of overshooting to 1.32.
    const float expected[] = {0.33f, 0.66f, 0.99f, 0.99f};
    for (int step = 0; step < 4; ++step) {
        EXPECT_EQ(calls, 0);
        effects().OnFrameUpdate();
        EXPECT_NEAR(move->transform().position().x, expected[step], 1e-5f) << "step " << step + 1;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(effects().count(), 0u);
    EXPECT_EQ(move->lifeFrameTime, 0) << "a new use measures its own distance";

    tests::LogCapture logs;
    auto still = EffectLauncher::take<Movement>(kMove, {});
    still->speed = 0;
    still->endPos = {1, 0, 0};
    // Called directly, without a launch, since just the measured life is of interest. A speed of 0
    // gives none, so it falls back to 1 step and a warning.
    still->StartMove();
    EXPECT_EQ(still->lifeFrameTime, 1);
    EXPECT_TRUE(logs.contains("gives no life"));
    still->mType = MovementType::FixPositon;
    // Cleared so that the second start works out a life of its own instead of finding the 1 left
    // by the first.
    still->lifeFrameTime = 0;
    still->StartMove();
    EXPECT_EQ(still->transform().position(), engine::Vector3(1, 0, 0));
    EXPECT_EQ(still->lifeFrameTime, 1);
}

TEST_F(EffectManagerTest, TheLogicStepTicksEffectsAfterTheLevelAndBeforeTheActiveSkills) {
    auto recording = engine::GameObject::create("journal level")->addComponent<JournalLevel>();
    recording->journal = &journal;
    flow::GameControl::currentLevel = recording;
    // The effect joins the running battle's own effects.
    level = recording;
    // The maker is set before the skill is asked for, so the battle holds the journal's version
    // and its step can be seen.
    data::ActiveSkillMakers::setPlain(
        [this](int, int) { return std::make_shared<JournalActiveSkill>(journal); });
    ASSERT_NE(recording->battle().activeSkills().get(10000), nullptr);
    fire(10, "effect");
    flow::GameControl::UnPause();
    // One and a half frames of time are enough for one logic step but not for two, so each name is
    // expected once.
    engine::Time::beginFrame(kFrame * 1.5f);
    flow::GameControl::OnFrameUpdate();
    EXPECT_EQ(journal, (std::vector<std::string>{"level", "effect", "active skill"}));
}

} // namespace
} // namespace battle
