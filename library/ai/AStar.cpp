/*
 * Finds a path by repeatedly taking the open cell with the lowest F and relaxing its neighbours,
 * until the end cell itself is taken or nothing is left open. Costs and parent links are written
 * into the grid's own nodes, while the open and closed lists record which cells this search has
 * met. The path is then read back through the parent links. Searches that share a grid overwrite
 * each other's values.
 */
#include "library/ai/AStar.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace library {
namespace {

bool contains(const std::vector<Node*>& list, const Node* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

} // namespace

bool AStar::findPath(const std::shared_ptr<Grid>& _grid, int startX, int startY, int endX, int endY) {
    grid = _grid;
    // Cleared before the checks, so a failed call leaves an empty path, not the previous one.
    openList.clear();
    closeList.clear();
    pathNodes.clear();
    // A null grid takes the same failure route as a cell outside it.
    startNode = grid ? grid->getNode(startX, startY) : nullptr;
    endNode = grid ? grid->getNode(endX, endY) : nullptr;
    if (startNode == nullptr || endNode == nullptr) {
        spdlog::error("{}:{}: findPath from ({}, {}) to ({}, {}) leaves the grid", __FILE__, __LINE__, startX,
                      startY, endX, endY);
        return false;
    }
    // Only the start is initialised; other cells may hold values from an earlier search, which are
    // overwritten when this one first meets them.
    startNode->G = 0;
    startNode->H = diagonal(*startNode);
    startNode->F = startNode->G + startNode->H;
    return search();
}

// The three estimates read endNode, so they need a findPath call whose start and end were found.
float AStar::manhattan(const Node& node) const {
    const auto dx = static_cast<float>(std::abs(node.x - endNode->x));
    const auto dy = static_cast<float>(std::abs(node.y - endNode->y));
    return straightCost * dx + straightCost * dy;
}

float AStar::euclidian(const Node& node) const {
    const auto dx = static_cast<float>(node.x - endNode->x);
    const auto dy = static_cast<float>(node.y - endNode->y);
    return straightCost * std::sqrt(dx * dx + dy * dy);
}

float AStar::diagonal(const Node& node) const {
    const auto dx = static_cast<float>(std::abs(node.x - endNode->x));
    const auto dy = static_cast<float>(std::abs(node.y - endNode->y));
    const float diag = std::min(dx, dy);
    // Takes the shorter axis diagonally and the rest straight: dx 5 and dy 3 give 3 * 1.4142 + 2,
    // about 6.24.
    return diagCost * diag + straightCost * (dx + dy - 2 * diag);
}

bool AStar::search() {
    Node* node = startNode;
    // When start and end are the same cell the loop is skipped and the path is that one cell.
    while (node != endNode) {
        const int x = node->x;
        const int y = node->y;
        for (int i = std::max(0, x - 1); i <= std::min(grid->row() - 1, x + 1); ++i) {
            for (int j = std::max(0, y - 1); j <= std::min(grid->col() - 1, y + 1); ++j) {
                Node* test = grid->getNode(i, j);
                // A step from (2, 2) to (3, 3) needs (3, 3), (2, 3) and (3, 2) walkable; for a
                // straight step the last two tests fall on the cell itself and the current one.
                if (test == nullptr || test == node || !walkable(i, j) || !walkable(x, j) ||
                    !walkable(i, y)) {
                    continue;
                }
                const float cost = (i == x || j == y) ? straightCost : diagCost;
                // The multiplier of the cell being entered scales the step, so a diagonal into a
                // cell with multiplier 2 costs about 2.83.
                const float g = node->G + cost * test->costMultiplier;
                const float h = diagonal(*test);
                const float f = g + h;
                const bool known = contains(openList, test) || contains(closeList, test);
                // A known cell only improves; a closed cell is not reopened.
                if (!known || f < test->F) {
                    test->F = f;
                    test->G = g;
                    test->H = h;
                    test->parent = node;
                }
                if (!known) {
                    openList.push_back(test);
                }
            }
        }
        closeList.push_back(node);
        // Every reachable cell has been expanded without taking the end, so no path exists.
        if (openList.empty()) {
            return false;
        }
        // Stable, so cells of equal F are taken in the order they were found and a search repeats.
        std::stable_sort(openList.begin(), openList.end(),
                         [](const Node* a, const Node* b) { return a->F < b->F; });
        node = openList.front();
        openList.erase(openList.begin());
    }
    buildPath();
    return true;
}

void AStar::buildPath() {
    pathNodes.clear();
    Node* node = endNode;
    pathNodes.push_back(node);
    // Stops at the start: its parent may be left over from an earlier search.
    while (node != startNode && node->parent != nullptr) {
        node = node->parent;
        pathNodes.push_back(node);
    }
}

bool AStar::walkable(int x, int y) const {
    const Node* cell = grid->getNode(x, y);
    // Type 0 marks a blocked cell.
    return cell != nullptr && cell->type != 0;
}

} // namespace library
