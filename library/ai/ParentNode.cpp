/*
 * Keeps a status beside each child and drives the child's start, run and end calls from it for the
 * composites.
 */
#include "library/ai/ParentNode.h"

#include <spdlog/spdlog.h>

namespace library {

void ParentNode::AddChild(std::shared_ptr<TreeNode> child, std::size_t index) {
    if (child == nullptr || index > childs.size()) {
        spdlog::error("{}:{}: AddChild refused a {} at {} of {} children", __FILE__, __LINE__,
                      child == nullptr ? "null child" : "child", index, childs.size());
        return;
    }
    const auto offset = static_cast<std::ptrdiff_t>(index);
    childs.insert(childs.begin() + offset, std::move(child));
    // Inserted at the same index as the child: adding at 0 to {Running} gives {Inactive, Running},
    // so the running child is not started again.
    childStatuses.insert(childStatuses.begin() + offset, NodeStatus::Inactive);
}

void ParentNode::OnStart() {
    childStatuses.assign(childs.size(), NodeStatus::Inactive);
}

NodeStatus ParentNode::runChild(std::size_t index, float time) {
    TreeNode& child = *childs[index];
    if (childStatus(index) == NodeStatus::Inactive) {
        child.OnStart();
    }
    const NodeStatus status = child.OnRun(time);
    childStatuses[index] = status;
    // Start, run and end can all fall in one step.
    if (status == NodeStatus::Finish) {
        child.OnEnd();
    }
    return status;
}

} // namespace library
