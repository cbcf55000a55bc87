#pragma once

#include "library/ai/Node.h"

#include <vector>

namespace library {

// The cells of an A* search, `nodes[x][y]`, filled by the caller.
class Grid {
public:
    virtual ~Grid() = default;

    // Null outside the grid, which also covers the short rows of a ragged grid.
    virtual Node* getNode(int x, int y);
    // Cells along y: the length of the first row (0 without rows).
    virtual int col() const;
    // Cells along x: the number of rows.
    virtual int row() const;

    std::vector<std::vector<Node>> nodes;
};

} // namespace library
