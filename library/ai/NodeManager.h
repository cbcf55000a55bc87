#pragma once

#include "library/ai/Facts.h"
#include "library/ai/GoapNode.h"

#include <vector>

namespace library {

class GoapAction;

// A subset of usable actions during a search; the actions outlive the planning run.
using GoapActionSubset = std::vector<GoapAction*>;

// Process-wide pools of search nodes, fact tables and action subsets, so planning every few
// steps allocates next to nothing. Everything handed out stays in use until Release; the pools
// only grow. Unlocked: one planning run at a time, on the main thread.
class NodeManager final {
public:
    NodeManager() = delete;

    static GoapNode& GetFreeNode(const GoapNode* parent, float runningCost, float weight, const Facts* state,
                                 GoapAction* action);
    // Not emptied: the caller overwrites it.
    static Facts& GetFreeState();
    static GoapActionSubset& GetFreeActionSet();

    static void ReleaseNode();
    static void ReleaseState();
    static void ReleaseSubset();
    static void Release();
};

} // namespace library
