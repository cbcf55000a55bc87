/*
 * Steps the children in index order without stopping at a running one; with no children it
 * finishes at once.
 */
#include "library/ai/ParallelNode.h"

namespace library {

NodeStatus ParallelNode::OnRun(float time) {
    bool running = false;
    for (std::size_t i = 0; i < childs.size(); ++i) {
        if (childStatus(i) != NodeStatus::Finish && runChild(i, time) == NodeStatus::Running) {
            running = true;
        }
    }
    return running ? NodeStatus::Running : NodeStatus::Finish;
}

} // namespace library
