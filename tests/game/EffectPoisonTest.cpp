/*
 * Throws poison flasks at one monster and checks the hit, the corrosion it leaves and what a
 * reused flask keeps. `flask` takes and fills one from the pool, `land` launches it and runs the
 * step it arrives in, and `throwFlask` joins the two with a corrosion amount in between.
 * `corrosion` then looks the debuff up on the current `target`, so a test that replaces the target
 * also changes what the helpers act on.
 */
#include "battle/effects/EffectPoison.h"

#include "battle/buffs/CorrosionDebuff.h"
#include "battle/effects/EffectLauncher.h"
#include "tests/game/TowerFixture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

const std::string kPath = "assets/gamelogic/res/prefab/effect/duyao.prefab";

class EffectPoisonTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        // The path is not looked at: whatever is asked for comes out as a flask. The template sets
        // no corrosion, which the pooling test relies on.
        library::EffectPool::setTemplateSource([](const std::string& path) {
            return engine::ObjectTemplate::parse(
                       R"({"name": "duyao", "components": [{"type": "EffectPoison", "speed": 0.5}]})", path)
                ->instantiate(nullptr);
        });
        startBattle();
        shooter = unit<FakeTower>("wizard");
        target = monster({0.3f, 0, 0}, 100);
        frame();
        step();
    }

    // A flask of `damage` at the target from the pool, filled but for its corrosion.
    std::shared_ptr<EffectPoison> flask(double damage) {
        auto made = EffectLauncher::take<EffectPoison>(kPath, {0, 0.5f, 0});
        // The fatal `ASSERT_` macros need a function returning void, so this helper records the
        // failure and leaves the null check to its callers.
        EXPECT_NE(made, nullptr);
        if (made) {
            made->enemy = target;
            made->self = shooter;
            made->path = kPath;
            made->damage = damage;
            made->damageType = data::GameConst::M_DAMAGE;
        }
        return made;
    }
    // Launches `made`, which arrives in the step run here.
    void land(const std::shared_ptr<EffectPoison>& made) {
        ASSERT_NE(made, nullptr);
        EffectLauncher::launch(made, level->battle());
        step();
    }
    // A flask of 10 damage and `corrosion` a tick at the target, arriving in the next step.
    void throwFlask(double corrosion, double damage = 10) {
        auto made = flask(damage);
        ASSERT_NE(made, nullptr);
        made->CorrosionDamage = corrosion;
        land(made);
    }
    // The cast trusts the id, so this is for tests where the table makes a real `CorrosionDebuff`.
    // It also needs `target->buffs` to exist.
    std::shared_ptr<CorrosionDebuff> corrosion() const {
        for (const auto& buff : target->buffs->buffs()) {
            if (buff->GetId() == CorrosionDebuff::ID) {
                return std::static_pointer_cast<CorrosionDebuff>(buff);
            }
        }
        return nullptr;
    }

    std::shared_ptr<FakeTower> shooter;
    std::shared_ptr<FakeEnemy> target;
};

TEST_F(EffectPoisonTest, AHitLeavesCorrosionThatBitesEveryHundredStepsForThreeHundred) {
    throwFlask(4);
    EXPECT_DOUBLE_EQ(target->hp(), 90);
    const auto buff = corrosion();
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->duration, 300);
    EXPECT_EQ(buff->attackIntervalFrame, 100);
    EXPECT_EQ(buff->level, 1);
    EXPECT_EQ(buff->self.get(), shooter);
    EXPECT_DOUBLE_EQ(buff->damage, 4);
    // Bites at steps 100, 200 and 300 take 4 each, so 90 falls to 78; the 100 steps after that
    // must take nothing.
    step(300);
    EXPECT_DOUBLE_EQ(target->hp(), 90 - 3 * 4);
    step(100);
    EXPECT_DOUBLE_EQ(target->hp(), 78) << "over after 300 steps";
}

TEST_F(EffectPoisonTest, ATargetAlreadyCorrodedTakesTheHitAndKeepsItsDebuffUnchanged) {
    throwFlask(4);
    const auto first = corrosion();
    // Half an interval, so no bite falls between the two hits and 100 - 10 - 10 leaves exactly 80.
    step(50);
    const int counted = first->durationCounter;
    throwFlask(9);
    EXPECT_DOUBLE_EQ(target->hp(), 80);
    EXPECT_EQ(corrosion(), first);
    // `throwFlask` runs one step itself, hence the one count more; a refreshed debuff would have
    // started again.
    EXPECT_EQ(first->durationCounter, counted + 1) << "not refreshed";
    EXPECT_DOUBLE_EQ(first->damage, 4);
}

TEST_F(EffectPoisonTest, TheFlaskLeavesWhateverKindTheTableMakesForTheDebuff) {
    double amount = 0;
    // The table now makes another class under the same id. The 300 steps therefore show up on a
    // buff that is no `CorrosionDebuff`, and the amount of 4 arrives through the parameters.
    data::GameConst::Buffs().add(CorrosionDebuff::ID, [&amount](const data::BuffParams& params) {
        amount = params.amount;
        return std::make_shared<WatchedBuff>(CorrosionDebuff::ID);
    });
    throwFlask(4);
    ASSERT_TRUE(target->buffs->hasBuff(CorrosionDebuff::ID));
    const auto left = std::dynamic_pointer_cast<WatchedBuff>(target->buffs->buffs().at(0));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->runs, 1);
    EXPECT_EQ(left->duration, 300);
    EXPECT_DOUBLE_EQ(amount, 4);
}

TEST_F(EffectPoisonTest, AKillingHitOrAFlaskWithoutCorrosionLeavesNothing) {
    throwFlask(0);
    EXPECT_EQ(corrosion(), nullptr);
    // 500 damage is far more than the 90 left, so the target dies from the hit before any
    // corrosion could matter.
    throwFlask(4, 500);
    EXPECT_TRUE(target->isDead);
    // The null test comes first because a dead unit may have no buffs, and `corrosion` would then
    // read through a null pointer.
    EXPECT_TRUE(target->buffs == nullptr || corrosion() == nullptr);
}

TEST_F(EffectPoisonTest, APooledFlaskStartsFromItsTemplateNotFromItsLastThrow) {
    throwFlask(4);
    ASSERT_EQ(library::EffectPool::pooledCount(kPath), 1u);
    // The first target is still corroded and would make the last check fail whatever the flask
    // did, so a fresh one is needed.
    target = monster({0.3f, 0, 0}, 100);
    frame();
    step();
    const auto again = flask(10);
    ASSERT_NE(again, nullptr);
    EXPECT_DOUBLE_EQ(again->CorrosionDamage, 0) << "the template's";
    land(again);
    EXPECT_DOUBLE_EQ(target->hp(), 90);
    EXPECT_EQ(corrosion(), nullptr) << "a creator that sets no corrosion leaves none";
}

} // namespace
} // namespace battle
