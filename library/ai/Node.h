#pragma once

namespace library {

// One cell of an A* grid. `type` 0 is blocked, anything else walkable; a cell is blocked until
// the caller marks it. The search writes F, G, H and parent.
struct Node {
    Node(int _x, int _y) : x(_x), y(_y) {}

    // Entering the cell costs the step times this.
    float costMultiplier = 1;
    float F = 0; // G + H
    float G = 0; // cost from the start
    float H = 0; // estimate to the end
    // Predecessor on the best known path; points into the same grid.
    Node* parent = nullptr;
    int type = 0;
    int x;
    int y;
};

} // namespace library
