/*
 * Ranks two complete plans by setting relative gain in weight against relative rise in cost.
 */
#include "library/ai/GoapNode.h"

namespace library {

bool GoapNode::BetterThen(const GoapNode& rh) const {
    if (weight > rh.weight && runningCost < rh.runningCost) {
        return true;
    }
    if (weight < rh.weight && runningCost > rh.runningCost) {
        return false;
    }
    // Weight 3 against 2 and cost 5 against 4 give 0.5 and 0.25, so this leaf wins.
    const float weightGain = weight / rh.weight - 1;
    const float costGain = runningCost / rh.runningCost - 1;
    return weightGain >= costGain;
}

} // namespace library
