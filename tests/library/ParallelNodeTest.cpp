/*
 * Checks the order in which ParallelNode starts, runs and ends its children, using scripted nodes
 * that write each call to a shared journal. A scripted node returns its listed statuses in turn
 * and then finishes.
 */
#include "library/ai/ParallelNode.h"

#include "library/ai/SequenceNode.h"
#include "tests/library/ScriptedTreeNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace library {
namespace {

using Journal = std::vector<std::string>;

// With an empty script, quick finishes in the first run and must be absent from later ones. The
// parent reports Running until slow has used up its two Running results.
TEST(ParallelNodeTest, FinishedChildrenAreNotRunAgain) {
    Journal journal;
    ParallelNode parallel;
    parallel.AddChild(std::make_shared<tests::ScriptedTreeNode>(journal, "quick", std::vector<NodeStatus>{}),
                      0);
    parallel.AddChild(std::make_shared<tests::ScriptedTreeNode>(
                          journal, "slow", std::vector<NodeStatus>{NodeStatus::Running, NodeStatus::Running}),
                      1);
    parallel.OnStart();
    EXPECT_EQ(parallel.OnRun(0), NodeStatus::Running);
    EXPECT_EQ(journal, (Journal{"quick start", "quick run 0", "quick end", "slow start", "slow run 0"}));
    journal.clear();
    EXPECT_EQ(parallel.OnRun(1), NodeStatus::Running);
    EXPECT_EQ(parallel.OnRun(2), NodeStatus::Finish);
    EXPECT_EQ(journal, (Journal{"slow run 1", "slow run 2", "slow end"}));
}

TEST(ParallelNodeTest, ANestedSequenceIsStartedByItsParent) {
    Journal journal;
    auto sequence = std::make_shared<SequenceNode>();
    sequence->AddChild(
        std::make_shared<tests::ScriptedTreeNode>(journal, "a", std::vector<NodeStatus>{NodeStatus::Running}),
        0);
    sequence->AddChild(std::make_shared<tests::ScriptedTreeNode>(journal, "b", std::vector<NodeStatus>{}), 1);
    ParallelNode parallel;
    parallel.AddChild(sequence, 0);
    // Only the parent is started here. In the second run a finishes, and b starts and ends within
    // the same call.
    parallel.OnStart();
    EXPECT_EQ(parallel.OnRun(0), NodeStatus::Running);
    EXPECT_EQ(parallel.OnRun(0), NodeStatus::Finish);
    EXPECT_EQ(journal, (Journal{"a start", "a run 0", "a run 0", "a end", "b start", "b run 0", "b end"}));
}

} // namespace
} // namespace library
