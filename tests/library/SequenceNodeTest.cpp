/*
 * Drives a SequenceNode by hand through OnStart, OnRun and OnEnd and checks the order in which it
 * calls its children. The children are scripted leaves that write each call into one shared
 * journal, so the order across children can be compared as a single list. Several tests clear the
 * journal halfway, so that only the calls of the last step are compared.
 */
#include "library/ai/SequenceNode.h"

#include "tests/library/ScriptedTreeNode.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace library {
namespace {

using Journal = std::vector<std::string>;

class SequenceNodeTest : public ::testing::Test {
protected:
    // The running count is the index just past the last child, so each call appends.
    void add(std::string name, std::vector<NodeStatus> script) {
        sequence.AddChild(
            std::make_shared<tests::ScriptedTreeNode>(journal, std::move(name), std::move(script)), count++);
    }

    Journal journal;
    SequenceNode sequence;
    std::size_t count = 0;
};

TEST_F(SequenceNodeTest, ChildrenThatFinishAtOnceAllRunInOneStep) {
    add("a", {});
    add("b", {});
    add("c", {});
    sequence.OnStart();
    // An empty script finishes on its first run, so one call goes through all three children, and
    // each one ends before the next starts.
    EXPECT_EQ(sequence.OnRun(1), NodeStatus::Finish);
    EXPECT_EQ(journal, (Journal{"a start", "a run 1", "a end", "b start", "b run 1", "b end", "c start",
                                "c run 1", "c end"}));
}

TEST_F(SequenceNodeTest, ARunningChildIsResumedWithoutStartingAgain) {
    add("a", {});
    add("b", {NodeStatus::Running});
    add("c", {});
    sequence.OnStart();
    // Here "a" finishes and "b" uses up its single Running, so the step stops before "c". On the
    // next call the script of "b" is exhausted and it finishes, which lets "c" run in the same
    // step with the new time 2.
    EXPECT_EQ(sequence.OnRun(1), NodeStatus::Running);
    journal.clear();
    EXPECT_EQ(sequence.OnRun(2), NodeStatus::Finish);
    EXPECT_EQ(journal, (Journal{"b run 2", "b end", "c start", "c run 2", "c end"}));
}

TEST_F(SequenceNodeTest, EndRewindsAndStartRestartsEveryChild) {
    add("a", {});
    sequence.OnStart();
    sequence.OnRun(0);
    // OnEnd followed by OnStart makes the finished child start again; without the rewind the next
    // run would have nothing left to call.
    sequence.OnEnd();
    sequence.OnStart();
    journal.clear();
    EXPECT_EQ(sequence.OnRun(0), NodeStatus::Finish);
    EXPECT_EQ(journal, (Journal{"a start", "a run 0", "a end"}));
}

TEST_F(SequenceNodeTest, AChildAddedWhileRunningStartsFreshAndTheOthersKeepTheirStatus) {
    add("a", {NodeStatus::Running});
    sequence.OnStart();
    sequence.OnRun(0);
    // Inserting at index 0 moves the running "a" to index 1, so its status has to move along with
    // it.
    sequence.AddChild(std::make_shared<tests::ScriptedTreeNode>(journal, "first", std::vector<NodeStatus>{}),
                      0);
    journal.clear();
    // The new child runs from the start; "a" keeps its running status and is not started again.
    EXPECT_EQ(sequence.OnRun(0), NodeStatus::Finish);
    EXPECT_EQ(journal, (Journal{"first start", "first run 0", "first end", "a run 0", "a end"}));
}

TEST_F(SequenceNodeTest, AddChildRefusesAnIndexPastTheEnd) {
    tests::LogCapture log;
    // The sequence is empty, so 0 is the only index it can accept and 1 is already past the end.
    sequence.AddChild(std::make_shared<tests::ScriptedTreeNode>(journal, "far", std::vector<NodeStatus>{}),
                      1);
    EXPECT_EQ(log.count("AddChild refused"), 1u);
    sequence.OnStart();
    // With the child refused, the sequence has nothing to run and finishes at once.
    EXPECT_EQ(sequence.OnRun(0), NodeStatus::Finish);
    EXPECT_TRUE(journal.empty());
}

} // namespace
} // namespace library
