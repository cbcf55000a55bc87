/*
 * Checks the tutorial control from its saved record through to the steps it runs. init parses a
 * comma-separated list of finished ids and asks for the lowest one not yet done; a step event then
 * looks up an action and a precondition by key, runs the action and adds the id to the record. The
 * control is reached through current(), listens on the shared EventCenter, and has to be
 * initialised before steps can be registered. The step conditions read the same record, so the
 * last test sets it through init too.
 */
#include "flow/NewPlayerHelpControl.h"

#include "engine/scene/GameObject.h"
#include "flow/NewPlayerHelpEvent.h"
#include "flow/StepCondition.h"
#include "library/events/EventCenter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>

namespace flow {
namespace {

using library::EventCenter;

class NewPlayerHelpControlTest : public tests::EngineFixture {
protected:
    // Listeners live in shared state, so they are cleared before and after each test; otherwise
    // the counts below would include leftovers.
    void SetUp() override { EventCenter::clearup(); }
    void TearDown() override {
        EngineFixture::TearDown();
        EventCenter::clearup();
    }

    static std::size_t listeners() {
        return EventCenter::listenerCount(NewPlayerHelpEvent::NewPlayerHelp_Step);
    }
};

TEST_F(NewPlayerHelpControlTest, InitReadsTheRecordSortedAndAsksForTheFirstOpenStep) {
    struct Case {
        const char* ids;
        const char* record;
        std::optional<std::string> asked;
        std::size_t skippedLines;
    };
    // Ids are sorted as numbers, so 10 follows 9, and the first gap gives the step asked for: 1,
    // 2, 3 lead to step_4. Empty entries are skipped silently. Entries that are not whole ints are
    // skipped with a line each: x, a number too large for an int, 1.5, and " 2" for its leading
    // space. A negative id is kept. With all twenty done, no step is asked for.
    const Case cases[] = {
        {"3,1,2", "1,2,3", "step_4", 0},
        {",,5,", "5", "step_1", 0},
        {"", "", "step_1", 0},
        {"2,1", "1,2", "step_3", 0},
        {"20,19,18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1",
         "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20", std::nullopt, 0},
        {"1,x,3", "1,3", "step_2", 1},
        {"99999999999", "", "step_1", 1},
        {"1.5, 2,-3,4", "-3,4", "step_1", 2},
    };
    const auto control = NewPlayerHelpControl::current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids);
        // A new capture for each case, so the count starts at zero.
        tests::LogCapture log;
        control->init(c.ids);
        EXPECT_EQ(control->getCompleteIds(), c.record);
        EXPECT_EQ(control->nextStepKey(), c.asked);
        EXPECT_EQ(log.count("not a step id"), c.skippedLines);
    }
    EXPECT_FALSE(control->checkHelpComplete());
    control->init("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
    EXPECT_TRUE(control->checkHelpComplete());
}

TEST_F(NewPlayerHelpControlTest, InitEmptiesTheStepsAndPreconditions) {
    const auto control = NewPlayerHelpControl::current();
    // The two maps are filled after an init, since before one there may be no map to fill.
    control->init("");
    int runs = 0;
    (*control->stepDics)["step_2"] = [&runs] {
        ++runs;
    };
    (*control->conditionDics)["step_2"] = [] {
        return false;
    };
    // Record 1 makes step_2 the first open step, the very one registered above, so an old action
    // or precondition left behind would show.
    control->init("1");
    EXPECT_TRUE(control->stepDics->empty());
    EXPECT_TRUE(control->conditionDics->empty());
    // The precondition that returned false is gone, and a step without one may run.
    EXPECT_TRUE(control->checkCanBeExectued("step_2"));
    EXPECT_EQ(runs, 0) << "the first open step has no action any more";
}

TEST_F(NewPlayerHelpControlTest, TheEventRunsANamedStepWhenItsPreconditionHoldsAndRecordsItOnce) {
    enum class Precondition { None, True, False };
    struct Case {
        const char* name;
        bool initFirst;
        bool action;
        Precondition precondition;
        std::any payload;
        int runs;
        const char* record;
        bool doneLine;
    };
    // Each event is sent twice, so an action that may run counts 2 while its id is recorded once.
    // The key step_a holds no number, so its action runs but leaves the record empty.
    const Case cases[] = {
        {"action, no precondition", true, true, Precondition::None, std::string("step_3"), 2, "3", true},
        {"action, true precondition", true, true, Precondition::True, std::string("step_3"), 2, "3", true},
        {"false precondition", true, true, Precondition::False, std::string("step_3"), 0, "", false},
        {"no action", true, false, Precondition::True, std::string("step_3"), 0, "", false},
        {"not a string", true, true, Precondition::None, 3, 0, "", false},
        {"before init", false, true, Precondition::None, std::string("step_3"), 0, "", false},
        {"a key naming no id runs but is not recorded", true, true, Precondition::None, std::string("step_a"),
         2, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto control = NewPlayerHelpControl::current();
        if (c.initFirst) {
            control->init("");
        }
        int runs = 0;
        // The pointer form of any_cast gives null on a type mismatch, where the value form would
        // throw for the int payload.
        const std::string key =
            std::any_cast<std::string>(&c.payload) ? std::any_cast<std::string>(c.payload) : "";
        // In the case before init there is no map to register in, and the event must still be
        // harmless.
        if (c.action && control->stepDics) {
            (*control->stepDics)[key] = [&runs] {
                ++runs;
            };
        }
        if (c.precondition != Precondition::None) {
            const bool holds = c.precondition == Precondition::True;
            (*control->conditionDics)[key] = [holds] {
                return holds;
            };
        }
        tests::LogCapture log;
        EventCenter::dispatchEvent(NewPlayerHelpEvent::NewPlayerHelp_Step, c.payload);
        EventCenter::dispatchEvent(NewPlayerHelpEvent::NewPlayerHelp_Step, c.payload);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(control->getCompleteIds(), c.record);
        EXPECT_EQ(log.contains("新手步骤完成的id:3"), c.doneLine);
        // A fresh control for the next case.
        engine::GameObject::destroy(control->gameObjectPtr());
        step();
    }
}

TEST_F(NewPlayerHelpControlTest, AStepThatInitsAgainWhileRunningIsStillRecorded) {
    const auto control = NewPlayerHelpControl::current();
    control->init("");
    (*control->stepDics)["step_1"] = [control] {
        // Empties the map that holds this very action while it is running.
        control->init("7");
    };
    EventCenter::dispatchEvent(NewPlayerHelpEvent::NewPlayerHelp_Step, std::string("step_1"));
    // 7 comes from the inner init, and 1 is added once the action returns. It goes at the end:
    // init sorts the record, but finishing a step appends to it.
    EXPECT_EQ(control->getCompleteIds(), "7,1");
}

TEST_F(NewPlayerHelpControlTest, CurrentMakesOnePersistentControlThatListensUntilDestroyed) {
    const auto control = NewPlayerHelpControl::current();
    EXPECT_EQ(NewPlayerHelpControl::current(), control);
    EXPECT_EQ(control->gameObject().name(), "NewPlayerHelpControl");
    EXPECT_EQ(listeners(), 1u);
    scene.unloadNonPersistent();
    step();
    ASSERT_TRUE(control->alive()) << "kept across a change of scene";
    EXPECT_EQ(NewPlayerHelpControl::current(), control);

    engine::GameObject::destroy(control->gameObjectPtr());
    // Asked for again before the old one is torn down: the new one stays current afterwards.
    const auto replacement = NewPlayerHelpControl::current();
    EXPECT_NE(replacement, control);
    step();
    EXPECT_EQ(NewPlayerHelpControl::current(), replacement);
    // The old control has taken its listener away without touching the replacement's.
    EXPECT_EQ(listeners(), 1u);
    engine::GameObject::destroy(replacement->gameObjectPtr());
    step();
    EXPECT_EQ(listeners(), 0u);
}

TEST_F(NewPlayerHelpControlTest, PreconditionsOpenSteps1To6And16AloneAndChainTheRest) {
    using Condition = bool (*)();
    // Entry k - 1 belongs to step k. There are 21 conditions, although the record counts as
    // complete with ids 1 to 20.
    const Condition conditions[] = {
        StepCondition::condition_1,  StepCondition::condition_2,  StepCondition::condition_3,
        StepCondition::condition_4,  StepCondition::condition_5,  StepCondition::condition_6,
        StepCondition::condition_7,  StepCondition::condition_8,  StepCondition::condition_9,
        StepCondition::condition_10, StepCondition::condition_11, StepCondition::condition_12,
        StepCondition::condition_13, StepCondition::condition_14, StepCondition::condition_15,
        StepCondition::condition_16, StepCondition::condition_17, StepCondition::condition_18,
        StepCondition::condition_19, StepCondition::condition_20, StepCondition::condition_21,
    };
    struct Case {
        const char* record;
        std::string open;
    };
    // A finished step closes and opens its successor: with 6 done, 6 drops out and 7 comes in;
    // with 6 and 7 done, 8 does. After 15 nothing new appears, because 16 is open from the start
    // until it is done itself.
    const Case cases[] = {
        {"", "1,2,3,4,5,6,16"},      {"6", "1,2,3,4,5,7,16"},     {"6,7", "1,2,3,4,5,8,16"},
        {"15", "1,2,3,4,5,6,16"},    {"16", "1,2,3,4,5,6,17"},    {"16,17", "1,2,3,4,5,6,18"},
        {"20", "1,2,3,4,5,6,16,21"}, {"14,15", "1,2,3,4,5,6,16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        NewPlayerHelpControl::current()->init(c.record);
        std::string open;
        for (int k = 1; k <= 21; ++k) {
            if (conditions[k - 1]()) {
                open += (open.empty() ? "" : ",") + std::to_string(k);
            }
        }
        EXPECT_EQ(open, c.open);
    }
}

} // namespace
} // namespace flow
