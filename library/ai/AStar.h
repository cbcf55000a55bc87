#pragma once

#include "library/ai/Grid.h"
#include "library/ai/Node.h"

#include <deque>
#include <memory>
#include <vector>

namespace library {

// A* over a grid with eight neighbours, per-cell cost factors and no corner cutting: a
// diagonal step needs both orthogonal cells beside it walkable. Holds one search at a time.
class AStar final {
public:
    // True when the end was reached; the path is then in path(). False, with a log line, for a
    // start or end outside the grid.
    bool findPath(const std::shared_ptr<Grid>& _grid, int startX, int startY, int endX, int endY);
    // From the end cell back to the start cell; the cells belong to the grid of the last search.
    const std::deque<Node*>& path() const { return pathNodes; }

    // Estimates from `node` to the end cell of the current search; findPath uses diagonal.
    float manhattan(const Node& node) const;
    float euclidian(const Node& node) const;
    float diagonal(const Node& node) const;

private:
    bool search();
    void buildPath();
    bool walkable(int x, int y) const;

    std::vector<Node*> closeList;
    float diagCost = 1.4142135f;
    Node* endNode = nullptr;
    // Kept so the path's cells stay valid.
    std::shared_ptr<Grid> grid;
    std::vector<Node*> openList;
    std::deque<Node*> pathNodes;
    Node* startNode = nullptr;
    float straightCost = 1;
};

} // namespace library
