/*
 * Checks the level-selection grid: how it places a button for each configured map, and when its
 * sea effect is due. Each test builds the grid from a small inline template and then drives it
 * through activation or frames of a chosen length.
 */
#include "flow/level/GameMap.h"

#include "engine/assets/ObjectTemplate.h"
#include "flow/level/LevelBtn.h"
#include "tests/game/GameFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace flow {
namespace {

class GameMapTest : public GameFixture {
protected:
    // The names in BtnTransforms refer to the five child objects, which become the rows. Returns
    // null when the template does not parse, so callers assert on the result first.
    std::shared_ptr<GameMap> made() {
        const auto grid = engine::ObjectTemplate::parse(
            R"({"name": "grid", "components": [{"type": "GameMap", "BtnTransforms": ["r0", "r1", "r2", "r3", "r4"]}],
                "children": [{"name": "r0"}, {"name": "r1"}, {"name": "r2"}, {"name": "r3"}, {"name": "r4"}]})",
            "grid");
        return grid ? grid->instantiate(nullptr)->getComponent<GameMap>() : nullptr;
    }
};

TEST_F(GameMapTest, LaysItsButtonsOutInRowsOfFive) {
    ConfigProtobuf::MapDatas seven;
    for (int id = 1; id <= 7; ++id) {
        auto* entry = seven.add_data();
        entry->set_key(id);
        entry->mutable_value()->set_id(id);
    }
    // Set before start(), so that the store starts with these maps.
    maps = seven;
    start();
    const auto grid = made();
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->btns.size(), 7u) << "made from the button template";
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const LevelBtn& btn = *grid->btns[i];
        EXPECT_EQ(btn.id, static_cast<int>(i) + 1);
        // Button i goes to row i / 5 and column i % 5: the seventh, i = 6, hangs in r1 at x = -4.
        EXPECT_EQ(btn.transform().parent(), &grid->BtnTransforms[i / 5]->transform());
        EXPECT_TRUE(
            tests::VectorNear(btn.transform().localPosition(), {-4.0f * static_cast<float>(i % 5), 1, 0}));
    }
    // Shown again, it reuses its buttons.
    grid->gameObject().setActive(false);
    grid->gameObject().setActive(true);
    EXPECT_EQ(grid->btns.size(), 7u);
}

TEST_F(GameMapTest, TheSeaComesASecondAfterShowingThenEveryThirtyTwoSeconds) {
    const auto grid = made();
    ASSERT_TRUE(grid);
    // Quarter seconds add up exactly: 31 + 1 is not past 32.
    for (int i = 0; i < 4; ++i) {
        loop.frame(0.25f);
    }
    EXPECT_FLOAT_EQ(grid->_delay, 32.0f);
    // The fifth quarter brings the count to 32.25, past 32, which plays the effect and sets the
    // count back to 0.
    loop.frame(0.25f);
    EXPECT_FLOAT_EQ(grid->_delay, 0.0f) << "played and counting again";
}

} // namespace
} // namespace flow
