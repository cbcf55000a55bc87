/*
 * Checks where layout groups put their children, and when they do the work again. The first test
 * builds a group of 300 by 200 for each case, runs the layout and compares the children's corners
 * with positions worked out by hand. The second keeps one row, makes one change after another and
 * counts layout passes. Both depend on UISystem::updateLayout(), which has to be called after a
 * change before positions or counts are read.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/MathAssertions.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace engine {
namespace {

class LayoutGroupTest : public tests::UIFixture {};

TEST_F(LayoutGroupTest, GroupsPlaceChildrenFromTheTopLeft) {
    using Grid = GridLayoutGroup;
    struct Case {
        const char* name;
        std::function<void(GameObject&)> addGroup;
        std::vector<Vector2> topLefts; // from the group's top-left corner, y down
        Vector2 childSize;             // zero: each keeps its own
    };
    const std::vector<Case> cases = {
        {"horizontal, padded and spaced",
         [](GameObject& g) {
             // The padding runs left, right, top, bottom, so the row starts at (10, 5). Then 10 +
             // 50 + 4 = 64 and 64 + 80 + 4 = 148.
             auto h = g.addComponent<HorizontalLayoutGroup>();
             h->padding = {10, 0, 5, 0};
             h->spacing = 4;
         },
         {{10, 5}, {64, 5}, {148, 5}},
         {}},
        {"horizontal, centred both ways",
         [](GameObject& g) {
             // The widths add up to 160, leaving (300 - 160) / 2 = 70 on the left. Each child is
             // centred on its own height: (200 - 20) / 2 = 90 for the first.
             g.addComponent<HorizontalLayoutGroup>()->childAlignment = TextAnchor::MiddleCenter;
         },
         {{70, 90}, {120, 80}, {200, 85}},
         {}},
        {"vertical, lower right",
         [](GameObject& g) {
             // The column is 20 + 40 + 30 and two gaps of 5, 100 in all, so it starts at 200 - 10
             // - 100 = 90. Each child ends 10 short of the right edge: 300 - 10 - 50 = 240 for the
             // first.
             auto v = g.addComponent<VerticalLayoutGroup>();
             v->padding = {0, 10, 0, 10};
             v->spacing = 5;
             v->childAlignment = TextAnchor::LowerRight;
         },
         {{240, 90}, {210, 115}, {260, 160}},
         {}},
        {"grid of two columns",
         [](GameObject& g) {
             // The column count is left at its default, which the expected places show to be two:
             // the third child starts a new row at 40 + 5.
             auto grid = g.addComponent<Grid>();
             grid->cellSize = {60, 40};
             grid->spacing = {10, 5};
             grid->constraint = Grid::Constraint::FixedColumnCount;
         },
         {{0, 0}, {70, 0}, {0, 45}},
         {60, 40}},
        {"flexible grid fits the padded width",
         [](GameObject& g) {
             // The padding leaves 260 across. Three cells with their gaps take 200 and a fourth
             // would need 270, so the row holds three.
             auto grid = g.addComponent<Grid>();
             grid->cellSize = {60, 40};
             grid->spacing = {10, 5};
             grid->padding = {20, 20, 0, 0};
         },
         {{20, 0}, {90, 0}, {160, 0}},
         {60, 40}},
        {"grid filling columns first",
         [](GameObject& g) {
             // Two rows by default, filled downwards: the third child opens the second column at
             // 60 + 10.
             auto grid = g.addComponent<Grid>();
             grid->cellSize = {60, 40};
             grid->spacing = {10, 5};
             grid->startAxis = Grid::Axis::Vertical;
             grid->constraint = Grid::Constraint::FixedRowCount;
         },
         {{0, 0}, {0, 45}, {70, 0}},
         {60, 40}},
        {"grid centred across",
         [](GameObject& g) {
             // Two columns take 130, so they start at (300 - 130) / 2 = 85. The lone child of the
             // second row keeps to the first column and is not centred by itself.
             auto grid = g.addComponent<Grid>();
             grid->cellSize = {60, 40};
             grid->spacing = {10, 5};
             grid->constraint = Grid::Constraint::FixedColumnCount;
             grid->childAlignment = TextAnchor::UpperCenter;
         },
         {{85, 0}, {155, 0}, {85, 45}},
         {60, 40}},
    };
    const std::vector<Vector2> sizes = {{50, 20}, {80, 40}, {30, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = makeRect("group", *canvasObject, {}, {300, 200});
        std::vector<std::shared_ptr<RectTransform>> children;
        for (const Vector2& size : sizes) {
            children.push_back(makeRect("child", *group, {}, size)->getComponent<RectTransform>());
        }
        // An inactive child takes no place.
        makeRect("hidden", *group, {}, {500, 500})->setActive(false);
        c.addGroup(*group);
        UISystem::updateLayout();
        // Corner 1 is the top left and corner 3 the bottom right. In these coordinates y grows
        // downwards, so the differences below come out positive.
        const Vector2 origin = group->getComponent<RectTransform>()->getWorldCorners()[1];
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto corners = children[i]->getWorldCorners();
            EXPECT_TRUE(tests::VectorNear(corners[1] - origin, c.topLefts[i], 1e-3f)) << "child " << i;
            const Vector2 size = c.childSize == Vector2() ? sizes[i] : c.childSize;
            EXPECT_TRUE(tests::VectorNear(corners[3] - corners[1], size, 1e-3f)) << "child " << i;
        }
        // Clears the canvas for the next case, with a step for the destruction to run its course.
        GameObject::destroy(group);
        step();
    }
}

TEST_F(LayoutGroupTest, AGroupLaysOutAgainOnlyWhenSomethingItReadsHasChanged) {
    auto group = makeRect("group", *canvasObject, {}, {300, 200});
    auto row = group->addComponent<HorizontalLayoutGroup>();
    std::vector<std::shared_ptr<GameObject>> children;
    for (int i = 0; i < 3; ++i) {
        children.push_back(makeRect("child", *group, {}, {50, 20}));
    }
    const auto rectOf = [&](int i) {
        return children[static_cast<std::size_t>(i)]->getComponent<RectTransform>();
    };
    UISystem::updateLayout();
    // The first layout is always a pass; the cases below count from here.
    ASSERT_EQ(row->layoutPasses(), 1u);

    struct Case {
        const char* name;
        std::function<void()> change;
        bool laysOut;
    };
    // The cases run in order on the same row and each builds on those before. Setting the size to
    // {50, 20} is no change only because it comes before the case that makes it {70, 20}.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a child's size set to what it is",
         [&] {
             rectOf(0)->setSizeDelta({50, 20});
         },
         false},
        {"a child's size",
         [&] {
             rectOf(0)->setSizeDelta({70, 20});
         },
         true},
        {"a child moved by hand",
         [&] {
             // The group writes this position itself, yet a change from outside must count, or the
             // child would stay where it was put.
             rectOf(1)->setAnchoredPosition({999, 0});
         },
         true},
        {"the spacing", [&] { row->spacing = 6; }, true},
        {"the padding", [&] { row->padding.left = 12; }, true},
        {"the alignment", [&] { row->childAlignment = TextAnchor::MiddleCenter; }, true},
        {"the group's own size",
         [&] {
             group->getComponent<RectTransform>()->setSizeDelta({320, 200});
         },
         true},
        {"a child added",
         [&] {
             children.push_back(makeRect("late", *group, {}, {40, 20}));
         },
         true},
        {"a child deactivated", [&] { children[2]->setActive(false); }, true},
        {"children reordered", [&] { children[0]->transform().setAsLastSibling(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = row->layoutPasses();
        c.change();
        UISystem::updateLayout();
        EXPECT_EQ(row->layoutPasses() - before, c.laysOut ? 1u : 0u);
        // The pass before has just moved the children. A second layout must not take the group's
        // own writes for a change, or it would work again on every call.
        UISystem::updateLayout();
        EXPECT_EQ(row->layoutPasses() - before, c.laysOut ? 1u : 0u) << "and not again without a change";
    }
    // The hand-moved child was put back in its place in the row.
    EXPECT_LT(rectOf(1)->anchoredPosition().x, 300.0f);
}

} // namespace
} // namespace engine
