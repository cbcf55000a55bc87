/*
 * Drives a stack-based state machine by hand and checks which state runs on each update. States
 * are callables that append to a shared list of strings, so the order of that list shows the order
 * of execution. A state may push or pop on the machine it is handed while it is running, and
 * several tests depend on that change taking effect from the following update.
 */
#include "library/ai/FSM.h"

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace library {
namespace {

class FSMTest : public tests::EngineFixture {
protected:
    // A state that only records its name.
    FSM::FSMState recorder(std::string name) {
        // The name is captured by value because the parameter is gone by the time an update calls
        // the state.
        return [this, name](FSM&, engine::GameObject&) {
            ran.push_back(name);
        };
    }

    std::shared_ptr<engine::GameObject> unit = engine::GameObject::create("unit");
    FSM fsm;
    std::vector<std::string> ran;
};

TEST_F(FSMTest, OnlyTheTopStateRunsAndPoppingResumesTheOneBelow) {
    fsm.pushState(recorder("A"));
    fsm.pushState(recorder("B"));
    fsm.Update(*unit);
    fsm.popState();
    fsm.Update(*unit);
    EXPECT_EQ(ran, (std::vector<std::string>{"B", "A"}));
}

TEST_F(FSMTest, ClearThenPushRestartsInTheChosenState) {
    fsm.pushState(recorder("A"));
    fsm.pushState(recorder("B"));
    fsm.ClearState();
    fsm.pushState(recorder("A"));
    // This runs the new A. Had ClearState left the old A and B underneath, the update after the
    // pop would add "B" instead of logging.
    fsm.Update(*unit);
    fsm.popState();
    tests::LogCapture log;
    fsm.Update(*unit); // nothing below A
    EXPECT_EQ(ran, (std::vector<std::string>{"A"}));
    EXPECT_EQ(log.count("no state on the stack"), 1u);
}

TEST_F(FSMTest, AStateThatReplacesItselfRunsTheNextStateFromTheNextUpdateOn) {
    // The switching state owns a large capture, so running it after its own pop would read freed
    // memory.
    const std::string payload(256, 'x');
    // The payload is read after popState, so the machine has to keep the callable alive until it
    // returns, even though its stack entry is gone.
    fsm.pushState([this, payload](FSM& machine, engine::GameObject&) {
        machine.popState();
        machine.pushState(recorder("next"));
        ran.push_back("switch " + std::to_string(payload.size()));
    });
    fsm.Update(*unit);
    EXPECT_EQ(ran, (std::vector<std::string>{"switch 256"}));
    fsm.Update(*unit);
    EXPECT_EQ(ran, (std::vector<std::string>{"switch 256", "next"}));
}

TEST_F(FSMTest, ANestedStateLeavesByPoppingItself) {
    fsm.pushState([this](FSM& machine, engine::GameObject&) {
        ran.push_back("perform");
        // The first update runs "perform" and pushes this state, the second runs "move", which
        // pops itself, and the third finds "perform" on top again.
        machine.pushState([this](FSM& inner, engine::GameObject&) {
            ran.push_back("move");
            inner.popState();
        });
    });
    fsm.Update(*unit);
    fsm.Update(*unit);
    fsm.Update(*unit);
    EXPECT_EQ(ran, (std::vector<std::string>{"perform", "move", "perform"}));
}

TEST_F(FSMTest, AnEmptyStackOrEmptyEntryIsANoOp) {
    tests::LogCapture log;
    fsm.Update(*unit);
    fsm.popState();
    // Update and popState each log the message once on an empty stack.
    EXPECT_EQ(log.count("no state on the stack"), 2u);

    // An empty callable still occupies the stack, so the update skips it without reporting an
    // empty stack.
    fsm.pushState(FSM::FSMState{});
    log.clear();
    fsm.Update(*unit);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FSMTest, StatesReceiveTheirMachineAndObject) {
    const FSM* seenMachine = nullptr;
    const engine::GameObject* seenObject = nullptr;
    fsm.pushState([&](FSM& machine, engine::GameObject& object) {
        seenMachine = &machine;
        seenObject = &object;
    });
    fsm.Update(*unit);
    EXPECT_EQ(seenMachine, &fsm);
    EXPECT_EQ(seenObject, unit.get());
}

} // namespace
} // namespace library
