/*
 * Steps a Tree through OnUpdate and checks how it drives its root, keeps named data and is linked
 * to by its nodes. The root is a scripted leaf that writes its calls into a journal, so a start or
 * run too many shows up as an extra entry.
 */
#include "library/ai/Tree.h"

#include "library/ai/SequenceNode.h"
#include "tests/library/ScriptedTreeNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace library {
namespace {

using tests::ScriptedTreeNode;

class TreeTest : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedTreeNode> node(std::string name, std::vector<NodeStatus> script) {
        return std::make_shared<ScriptedTreeNode>(journal, std::move(name), std::move(script));
    }

    std::vector<std::string> journal;
    Tree tree;
};

TEST_F(TreeTest, AFinishedTreeIsNotRestarted) {
    tree.setRootTree(node("root", {NodeStatus::Running, NodeStatus::Finish}));
    EXPECT_EQ(tree.OnUpdate(0.1f), NodeStatus::Running);
    EXPECT_EQ(tree.OnUpdate(0.1f), NodeStatus::Finish);
    // The third update returns the stored Finish without calling the root; the journal below has
    // just two runs and one end.
    EXPECT_EQ(tree.OnUpdate(0.1f), NodeStatus::Finish);
    EXPECT_EQ(journal, (std::vector<std::string>{"root start", "root run 0.1", "root run 0.1", "root end"}));
}

TEST_F(TreeTest, TheInvertedDisableFlagStopsTheTreeWhenFalse) {
    tree.setRootTree(node("root", {NodeStatus::Finish}));
    EXPECT_TRUE(tree.disable()); // how a tree is made: stepping
    tree.setDisable(false);
    // While the flag is false the root is not even started, so nothing is lost and the update
    // after setDisable(true) runs it from its beginning.
    EXPECT_EQ(tree.OnUpdate(0), NodeStatus::Inactive);
    EXPECT_TRUE(journal.empty());
    tree.setDisable(true);
    EXPECT_EQ(tree.OnUpdate(0), NodeStatus::Finish);
}

TEST_F(TreeTest, WithoutARootTheTreeIsInactive) {
    EXPECT_EQ(tree.OnUpdate(0), NodeStatus::Inactive);
}

TEST_F(TreeTest, ANewRootStartsAfresh) {
    tree.setRootTree(node("old", {NodeStatus::Finish}));
    tree.OnUpdate(0);
    tree.setRootTree(node("new", {NodeStatus::Finish}));
    // The entries of the old root are dropped here, so the comparison covers the new one alone.
    journal.clear();
    EXPECT_EQ(tree.OnUpdate(0), NodeStatus::Finish);
    EXPECT_EQ(journal, (std::vector<std::string>{"new start", "new run 0", "new end"}));
}

TEST_F(TreeTest, DataIsStoredReplacedAndRemoved) {
    tree.addData("speed", 2.5f);
    tree.addData("speed", 3.0f);
    tree.addData("name", std::string("ward"));
    ASSERT_NE(tree.getData("speed"), nullptr);
    // The second addData under the same key replaced 2.5, and the float type is kept inside the
    // boxed value.
    EXPECT_EQ(*tree.getData("speed"), BoxedValue{3.0f});
    tree.removeData("speed");
    EXPECT_EQ(tree.getData("speed"), nullptr);
    tree.removeAllData();
    EXPECT_EQ(tree.getData("name"), nullptr);
}

TEST_F(TreeTest, NodesReachTheirTreeOnlyWhileItLives) {
    // The tree is held by a shared pointer here, unlike the fixture's member, because a node
    // refers to its tree without owning it.
    auto owned = std::make_shared<Tree>();
    auto leaf = node("leaf", {});
    leaf->setOwer(owned);
    EXPECT_EQ(leaf->ower(), owned);
    owned.reset();
    // The node gives null once the tree is gone, so callers have to check the result of ower.
    EXPECT_EQ(leaf->ower(), nullptr);
}

} // namespace
} // namespace library
