/*
 * Checks how an entity drives its current state. TracedState writes each call to a shared trace,
 * which lets one comparison prove that the old state exits before the new one enters. An update
 * before any state is set does nothing.
 */
#include "library/framework/Entity.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace library {
namespace {

class TracedState final : public IFSM {
public:
    TracedState(std::string name, std::vector<std::string>& trace) : name(std::move(name)), trace(trace) {}
    std::string fsmState() const override { return name; }
    void enter(Entity&) override { trace.push_back("enter " + name); }
    void execute(Entity&) override { trace.push_back("execute " + name); }
    void exit(Entity&) override { trace.push_back("exit " + name); }

private:
    std::string name;
    std::vector<std::string>& trace;
};

TEST(EntityTest, StateChangesExitTheOldAndEnterTheNew) {
    std::vector<std::string> trace;
    const auto idle = std::make_shared<TracedState>("idle", trace);
    const auto walk = std::make_shared<TracedState>("walk", trace);
    Entity entity(7);
    entity.OnUpdate(0.1f);
    entity.OnFSMStateChange(idle);
    // Setting the current state again is ignored: the trace has one "enter idle" and no exit in
    // between.
    entity.OnFSMStateChange(idle);
    entity.OnUpdate(0.1f);
    entity.OnFSMStateChange(walk);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter idle", "execute idle", "exit idle", "enter walk"}));
    EXPECT_EQ(entity.fsm(), walk);

    tests::LogCapture log;
    // A null state is refused with a log, and walk stays current.
    entity.OnFSMStateChange(nullptr);
    EXPECT_EQ(entity.fsm(), walk);
    EXPECT_TRUE(log.contains("needs a state"));
}

} // namespace
} // namespace library
