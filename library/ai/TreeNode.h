#pragma once

#include <memory>

namespace library {

class Tree;

enum class NodeStatus { Inactive = 0, Running = 1, Finish = 2 };

// A node of a behaviour tree: started once, run each step until it reports Finish, then ended.
// OnRun reports Running or Finish, never Inactive.
class TreeNode {
public:
    virtual ~TreeNode() = default;

    virtual void OnStart() {}
    // `time` is passed down unchanged from Tree::OnUpdate.
    virtual NodeStatus OnRun(float time);
    virtual void OnEnd() {}

    // The tree the node belongs to, set by whoever builds the tree; null once it is gone.
    std::shared_ptr<Tree> ower() const { return owerTree.lock(); }
    void setOwer(const std::shared_ptr<Tree>& tree) { owerTree = tree; }

private:
    std::weak_ptr<Tree> owerTree;
};

// Bases for leaf nodes that act and leaf nodes that test.
class ActionNode : public TreeNode {};
class ConditionalNode : public TreeNode {};

} // namespace library
