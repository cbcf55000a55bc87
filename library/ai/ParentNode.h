#pragma once

#include "library/ai/TreeNode.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace library {

// A behaviour-tree node with children. A plain ParentNode finishes at once; the composites
// derived from it decide how the children run.
class ParentNode : public TreeNode {
public:
    // `index` runs from 0 to the current count; outside that the child is refused with a log
    // line. Does not set the child's tree.
    void AddChild(std::shared_ptr<TreeNode> child, std::size_t index);

    // Every child back to Inactive.
    void OnStart() override;

protected:
    NodeStatus childStatus(std::size_t index) const { return childStatuses[index]; }
    // Starts the child when inactive, runs it, keeps its status and ends it once it finished.
    NodeStatus runChild(std::size_t index, float time);

    std::vector<std::shared_ptr<TreeNode>> childs;

private:
    // One per child, kept in step by AddChild, so a child added while the node runs starts
    // inactive and the others keep theirs.
    std::vector<NodeStatus> childStatuses;
};

} // namespace library
