#include "library/ai/AStar.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace library {
namespace {

// A grid drawn as text rows of equal length: row r is y = r, column c is x = c. '#' is a wall,
// a digit a walkable cell with that cost factor, anything else a plain walkable cell.
std::shared_ptr<Grid> drawGrid(const std::vector<std::string>& rows) {
    auto grid = std::make_shared<Grid>();
    for (std::size_t x = 0; x < rows.front().size(); ++x) {
        grid->nodes.emplace_back();
        for (std::size_t y = 0; y < rows.size(); ++y) {
            Node cell(static_cast<int>(x), static_cast<int>(y));
            const char mark = rows[y][x];
            cell.type = mark == '#' ? 0 : 1;
            if (mark >= '1' && mark <= '9') {
                cell.costMultiplier = static_cast<float>(mark - '0');
            }
            grid->nodes.back().push_back(cell);
        }
    }
    return grid;
}

// The path from start to end as (x, y) pairs.
std::vector<std::pair<int, int>> route(const AStar& star) {
    std::vector<std::pair<int, int>> cells;
    for (auto it = star.path().rbegin(); it != star.path().rend(); ++it) {
        cells.emplace_back((*it)->x, (*it)->y);
    }
    return cells;
}

using Route = std::vector<std::pair<int, int>>;

TEST(AStarTest, FindsTheShortestWayAroundAWall) {
    auto grid = drawGrid({
        "....",
        ".##.",
        "....",
    });
    AStar star;
    ASSERT_TRUE(star.findPath(grid, 0, 1, 3, 1));
    EXPECT_EQ(route(star).front(), (std::pair{0, 1}));
    EXPECT_EQ(route(star).back(), (std::pair{3, 1}));
    // Every diagonal here would cut a wall's corner: five straight steps, either side.
    EXPECT_EQ(route(star).size(), 6u);
    EXPECT_FLOAT_EQ(star.path().front()->G, 5);
}

TEST(AStarTest, TheDiagonalRuleAndAWalledInEnd) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::pair<int, int> end;
        Route expected; // empty: no path
    };
    const Case cases[] = {
        {"an open diagonal is one step", {"..", ".."}, {1, 1}, {{0, 0}, {1, 1}}},
        {"no squeezing between two blocked corners", {".#", "#."}, {1, 1}, {}},
        {"no cutting past one blocked corner", {".#", ".."}, {1, 1}, {{0, 0}, {0, 1}, {1, 1}}},
        {"a walled-in end", {"...#.", "...##"}, {4, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AStar star;
        const bool found = star.findPath(drawGrid(c.rows), 0, 0, c.end.first, c.end.second);
        EXPECT_EQ(found, !c.expected.empty());
        if (found) {
            EXPECT_EQ(route(star), c.expected);
        }
    }
}

TEST(AStarTest, ACostlyCellIsWalkedAroundWhileTheWayAroundIsCheaper) {
    auto grid = drawGrid({
        ".3.",
        "...",
    });
    AStar star;
    // Through the costly cell: 3 + 1; around it: two diagonals, 2.83.
    ASSERT_TRUE(star.findPath(grid, 0, 0, 2, 0));
    EXPECT_EQ(route(star), (Route{{0, 0}, {1, 1}, {2, 0}}));
    // Around now costs 2 x 1.41 + 1.41 = 4.24.
    grid->nodes[1][1].costMultiplier = 2;
    ASSERT_TRUE(star.findPath(grid, 0, 0, 2, 0));
    EXPECT_EQ(route(star), (Route{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(AStarTest, StartAtTheEndIsASingleCellPath) {
    auto grid = drawGrid({"..", ".."});
    AStar star;
    ASSERT_TRUE(star.findPath(grid, 1, 1, 1, 1));
    EXPECT_EQ(route(star), (Route{{1, 1}}));
}

TEST(AStarTest, ASecondSearchIgnoresParentsLeftFromTheFirst) {
    auto grid = drawGrid({"...."});
    AStar star;
    ASSERT_TRUE(star.findPath(grid, 0, 0, 3, 0));
    // The start of this search still has a parent from the first one.
    ASSERT_TRUE(star.findPath(grid, 3, 0, 1, 0));
    EXPECT_EQ(route(star), (Route{{3, 0}, {2, 0}, {1, 0}}));
}

TEST(AStarTest, CellsOutsideTheGridAreRefused) {
    tests::LogCapture log;
    AStar star;
    EXPECT_FALSE(star.findPath(drawGrid({".."}), 0, 0, 5, 0));
    EXPECT_FALSE(star.findPath(std::make_shared<Grid>(), 0, 0, 0, 0));
    EXPECT_EQ(log.count("leaves the grid"), 2u);
}

TEST(AStarTest, HeuristicsMeasureToTheEndCell) {
    auto grid = drawGrid({"....", "....", "...."});
    AStar star;
    ASSERT_TRUE(star.findPath(grid, 0, 0, 3, 2));
    const Node& from = grid->nodes[0][0];
    EXPECT_FLOAT_EQ(star.manhattan(from), 5);
    EXPECT_FLOAT_EQ(star.euclidian(from), std::sqrt(13.0f));
    EXPECT_FLOAT_EQ(star.diagonal(from), 2 * 1.4142135f + 1);
}

} // namespace
} // namespace library
