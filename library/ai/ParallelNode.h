#pragma once

#include "library/ai/ParentNode.h"

namespace library {

// Runs every unfinished child each step; finishes in the step where none is left running.
class ParallelNode final : public ParentNode {
public:
    NodeStatus OnRun(float time) override;
};

} // namespace library
