/*
 * Lends out search nodes, fact tables and action subsets from three static pools, so a planning
 * run reuses the memory of earlier ones. A Get call moves an item from its pool's free stack to
 * the used stack, or makes one when none is free; the Release calls move them back. Nothing is
 * destroyed on release, so a reference kept from an ended run points at an object the next run may
 * overwrite.
 */
#include "library/ai/NodeManager.h"

#include <memory>

namespace library {
namespace {

// Pooled items are held by pointer so references handed out stay put while the stacks grow.
template <class T>
struct Pool {
    std::vector<std::unique_ptr<T>> used;
    std::vector<std::unique_ptr<T>> free;

    T& take() {
        if (free.empty()) {
            used.push_back(std::make_unique<T>());
        } else {
            used.push_back(std::move(free.back()));
            free.pop_back();
        }
        return *used.back();
    }

    void release() {
        for (auto& item : used) {
            free.push_back(std::move(item));
        }
        used.clear();
    }
};

Pool<GoapNode>& nodes() {
    static Pool<GoapNode> pool;
    return pool;
}

Pool<Facts>& states() {
    static Pool<Facts> pool;
    return pool;
}

Pool<GoapActionSubset>& subsets() {
    static Pool<GoapActionSubset> pool;
    return pool;
}

} // namespace

GoapNode& NodeManager::GetFreeNode(const GoapNode* parent, float runningCost, float weight,
                                   const Facts* state, GoapAction* action) {
    GoapNode& node = nodes().take();
    node.parent = parent;
    node.runningCost = runningCost;
    node.weight = weight;
    node.state = state;
    node.action = action;
    return node;
}

Facts& NodeManager::GetFreeState() {
    return states().take();
}

GoapActionSubset& NodeManager::GetFreeActionSet() {
    GoapActionSubset& subset = subsets().take();
    // A reused subset still holds the actions of its last use; clear drops them but keeps the
    // capacity.
    subset.clear();
    return subset;
}

void NodeManager::ReleaseNode() {
    nodes().release();
}

void NodeManager::ReleaseState() {
    states().release();
}

void NodeManager::ReleaseSubset() {
    subsets().release();
}

void NodeManager::Release() {
    ReleaseNode();
    ReleaseState();
    ReleaseSubset();
}

} // namespace library
