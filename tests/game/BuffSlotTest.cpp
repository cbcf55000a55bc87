/*
 * Checks how a BuffSlot admits, ticks, replaces and ends buffs, and that a soldier's attributes
 * come back to their base once the changes are undone. The tests put WatchedBuff objects into a
 * slot, where onRun makes a change at the start and onUpdate records periodic ticks, and then
 * drive the slot with OnFrameUpdate, one call for one step. Some tests use a local slot, others
 * the one the soldier holds. The soldier lives through a whole test, so a loop over cases must
 * undo its changes before the next case starts.
 */
#include "battle/buffs/BuffSlot.h"

#include "tests/game/BattleFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace battle {
namespace {

class BuffSlotTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle();
        soldier = fighter<FakeSoldier>("soldier");
        // The sums expected below start from this base: 30 means that exactly one +10 is in force.
        soldier->defense = 20;
    }

    // A buff of `id` and `level` on the soldier for `duration` steps that raises its defence
    // by `add` while it runs.
    std::shared_ptr<WatchedBuff> defenseBuff(int id, int level, int add, int duration = 300) {
        auto buff = std::make_shared<WatchedBuff>(id, level);
        buff->duration = duration;
        // An interval as long as the duration puts the only periodic update in the last step, so
        // shorter runs show just the effect of onRun.
        buff->attackIntervalFrame = duration;
        buff->target = soldier;
        // The change goes through the buff, which can then take it back when it ends. `add` is
        // captured by value because the hook runs after this function has returned.
        buff->onRun = [add](WatchedBuff& b) {
            b.change(&GameEntity::defense, add);
        };
        return buff;
    }
    // Copies the buffs in slot order. Comparing the copies compares pointers, so a test sees which
    // object holds a place and not merely which id.
    static std::vector<std::shared_ptr<Buff>> held(const BuffSlot& slot) {
        return {slot.buffs().begin(), slot.buffs().end()};
    }

    // The fixture shares ownership, so the attributes can still be read after DestroySelf or after
    // a finished buff has let go of its target.
    std::shared_ptr<FakeSoldier> soldier;
};

// Offers a second buff of the same id to a slot that runs one of level 2. An equal or higher level
// takes over, while a lower one is dropped without being run.
TEST_F(BuffSlotTest, AdmissionByIdAndLevel) {
    struct Case {
        const char* name;
        int newLevel;
        bool replaces;
    };
    const Case cases[] = {{"same level replaces", 2, true},
                          {"lower level is dropped", 1, false},
                          {"higher level replaces", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuffSlot slot;
        auto running = defenseBuff(1004, 2, 10);
        slot.AddBuff(running);
        // Fifty steps bring the running buff's counter to 50, short of its 300, so a kept buff can
        // be told from one that starts at 0.
        for (int i = 0; i < 50; ++i) {
            slot.OnFrameUpdate();
        }
        auto offered = defenseBuff(1004, c.newLevel, 10);
        slot.AddBuff(offered);
        ASSERT_EQ(slot.buffs().size(), 1u);
        EXPECT_EQ(slot.buffs().at(0), c.replaces ? offered : running);
        // The old undo ran before the new change, so the change is counted once.
        EXPECT_EQ(soldier->defense, 30);
        EXPECT_EQ(running->isFinish, c.replaces);
        EXPECT_EQ(running->undos, c.replaces ? 1 : 0);
        EXPECT_EQ(offered->runs, c.replaces ? 1 : 0);
        EXPECT_EQ(running->durationCounter, 50) << "a dropped offer leaves the running buff as it was";
        EXPECT_EQ(offered->durationCounter, 0) << "a replacement starts its duration afresh";
        // The next case makes a new slot but keeps the soldier, so the +10 has to be undone here
        // for it to start from 20 again.
        slot.Clear();
        EXPECT_EQ(soldier->defense, 20);
    }
}

TEST_F(BuffSlotTest, ABuffOfAnotherIdStacksAndAReplacementKeepsItsPlace) {
    BuffSlot slot;
    auto first = defenseBuff(1004, 1, 10);
    auto second = defenseBuff(1007, 1, -5);
    slot.AddBuff(first);
    slot.AddBuff(second);
    auto again = defenseBuff(1004, 1, 10);
    slot.AddBuff(again);
    EXPECT_EQ(held(slot), (std::vector<std::shared_ptr<Buff>>{again, second}));
    // 20 + 10 - 5 = 25. Had the replaced buff kept its change, the value would be 35.
    EXPECT_EQ(soldier->defense, 25);
}

// Steps are counted from 1. With interval 7 and duration 20 the updates fall on 7 and 14, and the
// next multiple, 21, lies past the end.
TEST_F(BuffSlotTest, PeriodicUpdatesAndTheEndFallOnTheirSteps) {
    struct Case {
        const char* name;
        int interval;
        int duration;
        std::vector<int> updates;
        int finishStep;
    };
    const Case cases[] = {
        {"interval equals duration: one update, in the last step", 300, 300, {300}, 300},
        {"three updates", 100, 300, {100, 200, 300}, 300},
        {"interval 1 or less: every step", 0, 3, {1, 2, 3}, 3},
        {"duration 1 or less: the first step", 5, 0, {}, 1},
        {"uneven", 7, 20, {7, 14}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuffSlot slot;
        auto buff = std::make_shared<WatchedBuff>();
        buff->attackIntervalFrame = c.interval;
        buff->duration = c.duration;
        buff->target = soldier;
        std::vector<int> updates;
        int step = 0;
        int finishedAt = 0;
        // Captures by reference, so each update records the value the loop's `step` has at that
        // moment.
        buff->onUpdate = [&](WatchedBuff&) {
            updates.push_back(step);
        };
        slot.AddBuff(buff);
        // The bound of 400 exceeds the longest duration, 300, so a buff that never finishes fails
        // the checks below instead of hanging the test.
        for (step = 1; step <= 400 && finishedAt == 0; ++step) {
            slot.OnFrameUpdate();
            if (buff->isFinish) {
                finishedAt = step;
                EXPECT_TRUE(slot.hasBuff(buff->GetId())) << "until the slot's next tick";
            }
        }
        EXPECT_EQ(updates, c.updates);
        EXPECT_EQ(finishedAt, c.finishStep);
        EXPECT_FALSE(buff->isRunning);
        EXPECT_EQ(buff->target.get(), nullptr) << "a finished buff drops its units";
        // Finishing and leaving the slot are two separate steps: this extra tick is the one that
        // takes the finished buff out.
        slot.OnFrameUpdate();
        EXPECT_FALSE(slot.hasBuff(buff->GetId()));
        EXPECT_TRUE(slot.buffs().empty());
    }
}

// Covers two refusals that differ in their trace: a silenced slot drops a buff without a log line,
// a cleared one logs the id it turned away.
TEST_F(BuffSlotTest, ClosedAndSilencedSlotsDropBuffs) {
    tests::LogCapture logs;
    BuffSlot slot;
    slot.silence = true;
    auto quiet = defenseBuff(1004, 1, 10);
    slot.AddBuff(quiet);
    EXPECT_EQ(quiet->runs, 0);
    EXPECT_TRUE(logs.lines().empty());
    // Silence is lifted first, so that the refusal further down can only come from Clear having
    // closed the slot.
    slot.silence = false;
    slot.Clear();
    auto late = defenseBuff(1024, 1, 10);
    slot.AddBuff(late);
    EXPECT_EQ(late->runs, 0);
    EXPECT_EQ(soldier->defense, 20);
    EXPECT_TRUE(logs.contains("buff槽结束运转了不能添加buff:1024"));
    slot.OnFrameUpdate();
    EXPECT_TRUE(slot.buffs().empty());
}

TEST_F(BuffSlotTest, RemoveAllBuffLeavesExactlyTheOneKept) {
    BuffSlot slot;
    auto a = defenseBuff(1004, 1, 10);
    auto seal = defenseBuff(20002, 1, 0);
    auto b = defenseBuff(1007, 1, 5);
    for (const auto& buff : {a, seal, b}) {
        slot.AddBuff(buff);
    }
    // The seal adds 0, so the return from 35 to 20 comes from undoing the +10 of a and the +5 of
    // b.
    slot.RemoveAllBuff(seal);
    EXPECT_EQ(held(slot), (std::vector<std::shared_ptr<Buff>>{seal}));
    EXPECT_TRUE(a->isFinish && b->isFinish);
    EXPECT_EQ(soldier->defense, 20);
    slot.RemoveBuff(seal);
    EXPECT_TRUE(slot.buffs().empty());
    EXPECT_FALSE(seal->isFinish) << "RemoveBuff does not finish";
}

// The slot is walked from its last buff to its first. c was added third and ticks first, so its
// action meets b and a before the same step has reached them.
TEST_F(BuffSlotTest, ATickMayChangeTheSlotYetEachBuffIsTickedAtMostOnceAStep) {
    // a, b and c are in the slot and tick every step, a2 (of a's id) and d are not; c's first
    // tick acts on the slot.
    using Buffs = std::vector<std::shared_ptr<WatchedBuff>>;
    struct Case {
        const char* name;
        std::function<void(BuffSlot&, const Buffs&)> act;
        std::vector<std::string> firstStep;
        std::vector<std::string> secondStep;
    };
    // A buff appended during the walk waits for the next step: adding d gives c, b, a and then d,
    // c, b, a. A buff taken out before its turn does not tick, even though the walk had it still
    // ahead.
    const Case cases[] = {
        {"takes out the earlier ones",
         [](BuffSlot& s, const Buffs& k) { s.RemoveAllBuff(k[2]); },
         {"c"},
         {"c"}},
        {"takes out every one", [](BuffSlot& s, const Buffs&) { s.RemoveAllBuff(nullptr); }, {"c"}, {}},
        // The replacement keeps a's place, which the walk has not reached yet.
        {"puts a buff in an earlier one's place",
         [](BuffSlot& s, const Buffs& k) { s.AddBuff(k[3]); },
         {"c", "b"},
         {"c", "b", "a2"}},
        {"adds a buff",
         [](BuffSlot& s, const Buffs& k) { s.AddBuff(k[4]); },
         {"c", "b", "a"},
         {"d", "c", "b", "a"}},
        // A seal: it starts by taking out every other buff.
        {"adds a buff whose start takes out the others",
         [](BuffSlot& s, const Buffs& k) {
             // onRun is called from within AddBuff, so the hook must be set before the buff is
             // added. The captured references stay valid because slot and list last until the case
             // ends.
             k[4]->onRun = [&s, &k](WatchedBuff&) {
                 s.RemoveAllBuff(k[4]);
             };
             s.AddBuff(k[4]);
         },
         {"c"},
         {"d"}},
        {"closes the slot", [](BuffSlot& s, const Buffs&) { s.Clear(); }, {"c"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> journal;
        BuffSlot slot;
        Buffs k;
        // a2 shares id 1000 with a, which makes adding it a replacement, while the new id of d
        // makes it an addition.
        const std::pair<const char*, int> made[] = {
            {"a", 1000}, {"b", 1001}, {"c", 1002}, {"a2", 1000}, {"d", 1003}};
        for (const auto& [name, id] : made) {
            auto buff = std::make_shared<WatchedBuff>(id);
            buff->attackIntervalFrame = 1;
            buff->duration = 100;
            buff->target = soldier;
            buff->onUpdate = [&journal, name](WatchedBuff&) {
                journal.push_back(name);
            };
            k.push_back(buff);
        }
        // Only a, b and c go in; a2 and d stay outside until an action adds them.
        for (std::size_t i = 0; i < 3; ++i) {
            slot.AddBuff(k[i]);
        }
        bool acted = false;
        // Replaces the plain journal hook of c with one that also acts.
        k[2]->onUpdate = [&](WatchedBuff&) {
            journal.push_back("c");
            // The flag is set before the action runs, so the slot is changed in the first step
            // only and the second step shows the settled result.
            if (!std::exchange(acted, true)) {
                c.act(slot, k);
            }
        };
        slot.OnFrameUpdate();
        EXPECT_EQ(journal, c.firstStep);
        journal.clear();
        slot.OnFrameUpdate();
        EXPECT_EQ(journal, c.secondStep);
    }
}

// Finish is called twice and the slot is then cleared with no tick in between, so the buff meets
// three possible endings. Only the first may undo the change.
TEST_F(BuffSlotTest, TheUndoRunsExactlyOnceHoweverTheBuffEnds) {
    auto buff = defenseBuff(1004, 1, 10, 5);
    soldier->buffs->AddBuff(buff);
    buff->Finish();
    buff->Finish();
    soldier->buffs->Clear();
    EXPECT_EQ(buff->undos, 1);
    EXPECT_EQ(soldier->defense, 20);
    EXPECT_EQ(soldier->defense.changeCount(), 0u);
}

TEST_F(BuffSlotTest, TwoBuffsOnOneAttributeEndingInEitherOrderRestoreTheBase) {
    // A shield of +10, then an assault that doubles what it finds (capped at 100).
    for (const bool shieldEndsFirst : {true, false}) {
        SCOPED_TRACE(shieldEndsFirst ? "shield ends first" : "assault ends first");
        auto shield = defenseBuff(1016, 1, 10);
        auto assault = std::make_shared<WatchedBuff>(100001);
        assault->duration = 300;
        assault->target = soldier;
        // The amount is worked out once, from the value found at the start: the defence is 30, so
        // min(60, 100) - 30 adds a fixed 30.
        assault->onRun = [](WatchedBuff& b) {
            const int now = b.target.get()->defense;
            b.change(&GameEntity::defense, std::min(2 * now, 100) - now);
        };
        soldier->buffs->AddBuff(shield);
        soldier->buffs->AddBuff(assault);
        EXPECT_EQ(soldier->defense, 60);
        (shieldEndsFirst ? shield : assault)->Finish();
        // 60 loses the shield's 10 or the assault's 30. The doubling is not worked out again when
        // the shield ends first, which would give 40.
        EXPECT_EQ(soldier->defense, shieldEndsFirst ? 50 : 30);
        (shieldEndsFirst ? assault : shield)->Finish();
        EXPECT_EQ(soldier->defense, 20);
        // Both passes use the soldier's own slot. This tick lets it drop the finished buffs before
        // the same ids are added again.
        soldier->buffs->OnFrameUpdate();
    }
}

TEST_F(BuffSlotTest, AnAmountAndAShareEndingInEitherOrderRestoreTheRewrittenBase) {
    for (const bool amountEndsFirst : {true, false}) {
        SCOPED_TRACE(amountEndsFirst ? "amount ends first" : "share ends first");
        // The first pass leaves the base at 150, so each pass sets it back to 100.
        soldier->maxAttack = 100.0;
        auto sharpened = std::make_shared<WatchedBuff>(20004);
        auto doubled = std::make_shared<WatchedBuff>(1009);
        for (const auto& buff : {sharpened, doubled}) {
            buff->duration = 300;
            buff->target = soldier;
        }
        sharpened->onRun = [](WatchedBuff& b) {
            b.change(&GameEntity::maxAttack, 20.0);
        };
        // A share is taken of the base and not of the current value: 100 + 100 + 20 = 220, where
        // doubling the sum of 120 would give 240.
        doubled->onRun = [](WatchedBuff& b) {
            b.changeShare(&GameEntity::maxAttack, 1.0f);
        };
        soldier->buffs->AddBuff(sharpened);
        soldier->buffs->AddBuff(doubled);
        EXPECT_DOUBLE_EQ(soldier->maxAttack, 220.0);
        soldier->maxAttack = 150.0; // an upgrade rewrites the base: the share follows it
        EXPECT_DOUBLE_EQ(soldier->maxAttack, 320.0);
        (amountEndsFirst ? sharpened : doubled)->Finish();
        // With the base at 150, the share alone gives 150 + 150 = 300 and the amount alone 150 +
        // 20 = 170.
        EXPECT_DOUBLE_EQ(soldier->maxAttack, amountEndsFirst ? 300.0 : 170.0);
        (amountEndsFirst ? doubled : sharpened)->Finish();
        EXPECT_DOUBLE_EQ(soldier->maxAttack, 150.0);
        EXPECT_EQ(soldier->maxAttack.changeCount(), 0u);
        soldier->buffs->OnFrameUpdate();
    }
}

TEST_F(BuffSlotTest, ARecomputationDuringABuffKeepsTheRightValueAfterItEnds) {
    auto weakened = defenseBuff(1007, 1, -10);
    soldier->buffs->AddBuff(weakened);
    EXPECT_EQ(soldier->defense, 10);
    // Assigning writes the base and leaves the running change on top, so the value reads 50 - 10 =
    // 40. Ending the buff then uncovers the new base and not the old 20.
    soldier->defense = 50; // the kind computes its attributes again (an upgrade)
    EXPECT_EQ(soldier->defense, 40);
    EXPECT_EQ(soldier->defense.base(), 50);
    weakened->Finish();
    EXPECT_EQ(soldier->defense, 50);
}

TEST_F(BuffSlotTest, SpeedChangesGoThroughTheUnitAndAreUndoneOnRemoval) {
    soldier->setSpeed(0.2f);
    // Read after setSpeed, so that only updates caused by the buffs are counted.
    const int updatesBefore = soldier->speedUpdates;
    auto slow = std::make_shared<WatchedBuff>(1024);
    slow->duration = 300;
    slow->target = soldier;
    slow->onRun = [](WatchedBuff& b) {
        b.changeSpeed(-b.target.get()->speed() * 0.5f);
    };
    auto stop = std::make_shared<WatchedBuff>(1021);
    stop->duration = 300;
    stop->target = soldier;
    // Added second, this one finds the speed already halved to 0.1 and takes off just that 0.1.
    stop->onRun = [](WatchedBuff& b) {
        b.changeSpeed(-b.target.get()->speed());
    };
    soldier->buffs->AddBuff(slow);
    soldier->buffs->AddBuff(stop);
    EXPECT_FLOAT_EQ(soldier->speed(), 0.0f);
    EXPECT_EQ(soldier->speedUpdates, updatesBefore + 2);
    // The unit's removal clears the slot: every undo runs.
    soldier->DestroySelf();
    // The comparison is exact on purpose: undoing both changes must leave no rounding remainder.
    EXPECT_EQ(soldier->speed(), 0.2f);
    EXPECT_EQ(soldier->speedUpdates, updatesBefore + 4);
}

TEST_F(BuffSlotTest, AChangeOnAGoneTargetIsNotRecorded) {
    auto buff = defenseBuff(1004, 1, 10);
    soldier->DestroySelf();
    // Destroying the soldier closed its slot, which would refuse the buff. A new slot lets the
    // buff start, so the check reaches the change on a target that is gone.
    soldier->buffs = std::make_shared<BuffSlot>();
    soldier->buffs->AddBuff(buff);
    EXPECT_EQ(soldier->defense, 20);
    EXPECT_EQ(soldier->defense.changeCount(), 0u);
}

} // namespace
} // namespace battle
