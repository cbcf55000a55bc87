#include "library/ai/TreeNode.h"

namespace library {

NodeStatus TreeNode::OnRun(float /*time*/) {
    return NodeStatus::Finish;
}

} // namespace library
