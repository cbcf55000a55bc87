/*
 * Gives bounds-checked access to the search cells: getNode tests x before it picks a row, so y can
 * be checked against that row's own length.
 */
#include "library/ai/Grid.h"

namespace library {

Node* Grid::getNode(int x, int y) {
    if (x < 0 || x >= row() || y < 0 ||
        static_cast<std::size_t>(y) >= nodes[static_cast<std::size_t>(x)].size()) {
        return nullptr;
    }
    return &nodes[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

int Grid::col() const {
    return nodes.empty() ? 0 : static_cast<int>(nodes.front().size());
}

int Grid::row() const {
    return static_cast<int>(nodes.size());
}

} // namespace library
