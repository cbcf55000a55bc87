#pragma once

#include "library/ai/ParentNode.h"

#include <cstddef>

namespace library {

// Runs its children one after another; a child that finishes hands over to the next within the
// same step, a running child holds the sequence until a later step.
class SequenceNode final : public ParentNode {
public:
    NodeStatus OnRun(float time) override;
    void OnEnd() override;

private:
    std::size_t currentChildIndex = 0;
};

} // namespace library
