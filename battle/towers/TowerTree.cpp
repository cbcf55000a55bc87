/*
 * Keeps a fixed grid of nodes, elements by levels, built once in the constructor and never
 * resized. Filing computes the node from the tower's id and element, while removal searches the
 * grid, because those values may have changed in between. Readers get a node's own list, not a
 * copy, so filing, removing or clearing shows through it at once and may invalidate iterators into
 * it.
 */
#include "battle/towers/TowerTree.h"

#include "battle/towers/Tower.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace battle {

void TowerTreeNode::addChild(const std::shared_ptr<Tower>& t) {
    if (std::find(childs.begin(), childs.end(), t) == childs.end()) {
        childs.push_back(t);
    }
}

bool TowerTreeNode::removeChild(const std::shared_ptr<Tower>& t) {
    const auto it = std::find(childs.begin(), childs.end(), t);
    if (it == childs.end()) {
        return false;
    }
    childs.erase(it);
    return true;
}

TowerTree::TowerTree() {
    for (int e = 1; e <= static_cast<int>(data.size()); ++e) {
        auto& nodes = data[static_cast<std::size_t>(e - 1)];
        for (int k = 0; k < TowerLine::kLevels; ++k) {
            // Appended in level order, so a node's index is its level less one, which filing and
            // reading both rely on.
            nodes.emplace_back(k + 1, e);
        }
    }
}

void TowerTree::addTower(const std::shared_ptr<Tower>& t) {
    if (!t) {
        return;
    }
    const std::optional<int> node = TowerLine::node(t->id, t->WuXingID);
    if (!node) {
        spdlog::warn("TowerTree: tower {} of element {} lies below its element's line or outside elements 1 "
                     "to 5; not filed",
                     t->id, t->WuXingID);
        return;
    }
    // The node number already counts from 0: element 2 with node 1 lands in data[1][1], the list
    // getTowers(2, 2) returns.
    data[static_cast<std::size_t>(t->WuXingID - 1)][static_cast<std::size_t>(*node)].addChild(t);
}

void TowerTree::removeTower(const std::shared_ptr<Tower>& t) {
    for (auto& nodes : data) {
        for (TowerTreeNode& node : nodes) {
            // The search ends at the first hit, so take a tower out before filing it again under a
            // changed id or element.
            if (node.removeChild(t)) {
                return;
            }
        }
    }
}

const std::vector<std::shared_ptr<Tower>>& TowerTree::getTowers(int wuxingId, int lv) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<std::shared_ptr<Tower>> none;
    if (wuxingId < 1 || wuxingId > TowerLine::kElements || lv < 1 || lv > TowerLine::kLevels) {
        spdlog::error("TowerTree::getTowers({}, {}): elements are 1 to 5, levels 1 to 3", wuxingId, lv);
        return none;
    }
    return data[static_cast<std::size_t>(wuxingId - 1)][static_cast<std::size_t>(lv - 1)].childs;
}

void TowerTree::clear() {
    for (auto& nodes : data) {
        for (TowerTreeNode& node : nodes) {
            node.childs.clear();
        }
    }
}

} // namespace battle
