/*
 * Resumes at the stored child index, which OnEnd resets because the inherited OnStart resets only
 * the child statuses.
 */
#include "library/ai/SequenceNode.h"

namespace library {

NodeStatus SequenceNode::OnRun(float time) {
    while (currentChildIndex < childs.size()) {
        if (runChild(currentChildIndex, time) != NodeStatus::Finish) {
            return NodeStatus::Running;
        }
        ++currentChildIndex;
    }
    return NodeStatus::Finish;
}

void SequenceNode::OnEnd() {
    currentChildIndex = 0;
}

} // namespace library
