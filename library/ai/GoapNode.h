#pragma once

namespace library {

class Facts;
class GoapAction;

// One node of the planner's search: the action that led here and the facts after the path.
// Nodes come from NodeManager's pools and point into them, so they live for one planning run.
struct GoapNode {
    // Whether this leaf should replace `rh` as the best plan so far: heavier and cheaper always
    // wins, lighter and costlier always loses, otherwise the weight ratio is weighed against the
    // cost ratio (in single precision; a NaN on either side compares false).
    bool BetterThen(const GoapNode& rh) const;

    GoapAction* action = nullptr;
    const GoapNode* parent = nullptr;
    float runningCost = 0;
    const Facts* state = nullptr;
    float weight = 0;
};

} // namespace library
