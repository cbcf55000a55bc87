/*
 * Checks that UnitGrid answers a TargetQuery exactly as a plain search over the unit list does, in
 * content and in order. A seeded crowd is put in the grid, then moved, killed and destroyed
 * without telling the grid, and both searches run on the result. The order of rebuild, change and
 * query is the point: a grid files units where they stood, but must judge them by where and what
 * they are when asked. Smaller tests pin down insertion, rebuilding, short walks, far-off units
 * and destroyed ones with positions worked out by hand.
 */
#include "battle/units/TargetQuery.h"

#include "battle/units/GameEntity.h"
#include "battle/units/UnitGrid.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace battle {
namespace {

using engine::Vector3;
using Query = TargetQuery;

// Infinity sorts behind every finite road, so such units come last in a FirstOnRoad search and tie
// with one another.
constexpr float kNoRoad = std::numeric_limits<float>::infinity();

// A unit whose road left is set by the test.
class CrowdUnit final : public GameEntity {
public:
    float roadLeft() const override { return road; }
    float road = kNoRoad;
};

// The search written out plainly over the whole list, in registration order: what the grid
// must return.
std::vector<std::shared_ptr<GameEntity>> bruteForce(const std::vector<std::shared_ptr<CrowdUnit>>& list,
                                                    const Query& q) {
    struct Ranked {
        double key;
        std::shared_ptr<GameEntity> unit;
        bool passes;
    };
    std::vector<Ranked> ranked;
    for (const auto& unit : list) {
        // Null and destroyed units are out under either presence. A unit that is merely isDead
        // still has its body, and only Presence::Alive turns it away.
        if (!unit || !unit->alive() || (q.presence == Query::Presence::Alive && unit->isDead)) {
            continue;
        }
        const Vector3 p = unit->transform().position();
        const bool inside =
            q.area == Query::Area::Everywhere ||
            (q.area == Query::Area::Sphere && Vector3::Distance(q.centre, p) <= q.radius) ||
            (q.area == Query::Area::Ellipse && GameEntity::ellipseInner(q.centre, p, q.ra, q.rb));
        const bool flyingFits =
            q.flying == Query::Flying::Any || unit->isFlying == (q.flying == Query::Flying::FlyingOnly);
        // An element of -1 accepts every unit; any other value must match WuXingID exactly.
        const bool passes = flyingFits && (q.includeInvisible || !unit->invisibility) &&
                            (q.element == -1 || unit->WuXingID == q.element);
        // With countBeforeTests a unit in the area that fails the tests is still ranked and uses
        // up a place. With a count of 1 and the nearest unit of the wrong element, the answer is
        // empty, not the second nearest.
        if (!inside || (!passes && !q.countBeforeTests)) {
            continue;
        }
        // The smallest key wins in each order. Hit points are negated for that, so 400 becomes
        // -400 and goes ahead of 100. Distance is taken from q.from if set, otherwise from the
        // centre, while the area is measured from the centre in either case.
        const double key = q.order == Query::Order::Nearest ? Vector3::Distance(q.from.value_or(q.centre), p)
                           : q.order == Query::Order::Strongest ? -unit->hp()
                                                                : unit->roadLeft();
        ranked.push_back({key, unit, passes});
    }
    // The sort is stable, so units with equal keys keep the order they enter with. Reversing first
    // puts the later registered ahead among equals and leaves the ranking by key as it was.
    if (q.ties == Query::Ties::LaterFirst) {
        std::reverse(ranked.begin(), ranked.end());
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.key < b.key; });
    // The cut comes before the failed units are dropped below; the other way round, they would not
    // cost a place. Taking the minimum keeps resize from adding empty entries when fewer units
    // qualify than asked for.
    ranked.resize(std::min(q.count, ranked.size()));
    std::vector<std::shared_ptr<GameEntity>> found;
    for (const Ranked& r : ranked) {
        if (r.passes) {
            found.push_back(r.unit);
        }
    }
    return found;
}

// Stacks of units on one spot, where every distance ties.
const Vector3 kStacks[] = {{2, 0.4f, 1}, {-7.5f, 0.9f, -4}, {11.5f, 0.1f, 5}};

class TargetQueryTest : public tests::EngineFixture {
protected:
    std::shared_ptr<CrowdUnit> unitAt(Vector3 position) {
        auto object = engine::GameObject::create("unit");
        object->transform().setPosition(position);
        return object->addComponent<CrowdUnit>();
    }

    // A few hundred units, mostly on a map of 24 by 11 around the origin: some far off it, some
    // stacked, some null, dead, destroyed, flying or invisible, of every element, with hit
    // points and road lengths from short lists so that they tie.
    void fillCrowd() {
        const double hps[] = {100, 200, 300, 400};
        const float roads[] = {5, 10, 15, 20, kNoRoad};
        for (int i = 0; i < kCrowd; ++i) {
            // One draw picks the kind of entry: below 0.02 a null, up to 0.08 a unit far off the
            // map, up to 0.2 one on a stack, and the rest spread over the map.
            const float kind = random.value();
            if (kind < 0.02f) {
                list.push_back(nullptr);
                continue;
            }
            // Draws inside braces run from left to right, so the fixed seed gives the same crowd
            // under any compiler. As plain function arguments their order would be open.
            Vector3 p{random.range(-12.0f, 12.0f), random.range(0.0f, 1.0f), random.range(-5.4f, 5.4f)};
            if (kind < 0.08f) {
                p = {random.range(-500.0f, 500.0f), 0, random.range(-300.0f, 300.0f)};
            } else if (kind < 0.2f) {
                // The upper bound of an integer range is excluded: 0 to 3 picks one of the three
                // stacks, and 1 to 6 below gives elements 1 to 5.
                p = kStacks[random.range(0, 3)];
            }
            auto unit = unitAt(p);
            unit->isDead = random.value() < 0.15f;
            unit->isFlying = random.value() < 0.2f;
            unit->invisibility = random.value() < 0.15f;
            unit->WuXingID = random.range(1, 6);
            unit->setHp(hps[random.range(0, 4)]);
            unit->road = roads[random.range(0, 5)];
            // The destroyed unit stays in the list, so the rebuild is handed units that are
            // already gone.
            if (random.value() < 0.03f) {
                engine::GameObject::destroy(unit->gameObjectPtr());
            }
            list.push_back(unit);
        }
    }
    // What happens between the rebuild and a query: units walk less than the grid's slack
    // (the stacks stay, so their ties do), some die, some are destroyed.
    void stirCrowd() {
        for (const auto& unit : list) {
            if (!unit) {
                continue;
            }
            const Vector3 p = unit->transform().position();
            // Exact comparison works because stacked units were given these very values and are
            // not moved here.
            const bool stacked = std::find(std::begin(kStacks), std::end(kStacks), p) != std::end(kStacks);
            // A step is at most 0.2 along each axis, about 0.28 on the diagonal. A longer one
            // could exceed what the grid allows for between rebuilds.
            if (!stacked && random.value() < 0.8f) {
                unit->transform().setPosition(
                    {p.x + random.range(-0.2f, 0.2f), p.y, p.z + random.range(-0.2f, 0.2f)});
            }
            // The dead stay dead; the draw can only add to them.
            unit->isDead = unit->isDead || random.value() < 0.03f;
            if (random.value() < 0.03f) {
                engine::GameObject::destroy(unit->gameObjectPtr());
            }
        }
    }

    // Positions in the list, for readable failures; -1 for null or a unit not in it.
    std::vector<int> places(const std::vector<std::shared_ptr<GameEntity>>& units) const {
        std::vector<int> out;
        for (const auto& unit : units) {
            const auto at = std::find(list.begin(), list.end(), unit);
            // Null is tested on its own because the list holds nulls too, and the search would
            // report the place of the first one.
            out.push_back(!unit || at == list.end() ? -1 : static_cast<int>(at - list.begin()));
        }
        return out;
    }

    static constexpr int kCrowd = 400;
    engine::RandomStream random{11};
    std::vector<std::shared_ptr<CrowdUnit>> list;
    UnitGrid grid;
};

// Runs each query from each centre on three grids and compares the list positions with those of
// bruteForce. Comparing in order also checks the ranking and the ties.
TEST_F(TargetQueryTest, FindsWhatABruteForceSearchFindsInTheSameOrder) {
    using Area = Query::Area;
    using Presence = Query::Presence;
    using Flying = Query::Flying;
    using Order = Query::Order;
    using Ties = Query::Ties;
    struct Case {
        const char* name;
        Query query; // centred in turn on each of the centres below
    };
    // Fields not named keep the defaults of Query, which the first case uses throughout.
    const Case cases[] = {
        {"everywhere, alive, nearest", {}},
        {"everywhere, the three nearest", {.count = 3}},
        {"tower: ground only, visible only, the later of equals, one",
         {.area = Area::Ellipse,
          .ra = 3,
          .rb = 1.5f,
          .flying = Flying::GroundOnly,
          .includeInvisible = false,
          .ties = Ties::LaterFirst,
          .count = 1}},
        {"tower that sees flyers, two",
         {.area = Area::Ellipse,
          .ra = 3.4f,
          .rb = 1.7f,
          .includeInvisible = false,
          .ties = Ties::LaterFirst,
          .count = 2}},
        {"skill: present, of one element, on the ground, five places before the tests",
         {.area = Area::Sphere,
          .radius = 4,
          .presence = Presence::Present,
          .flying = Flying::GroundOnly,
          .element = 3,
          .count = 5,
          .countBeforeTests = true}},
        {"skill: the one nearest live unit, then the tests",
         {.area = Area::Sphere, .radius = 3, .element = 2, .count = 1, .countBeforeTests = true}},
        {"skill area: present, on the ground, of one element, no count",
         {.area = Area::Sphere,
          .radius = 2.5f,
          .presence = Presence::Present,
          .flying = Flying::GroundOnly,
          .element = 4}},
        {"flyers only, seven", {.area = Area::Sphere, .radius = 6, .flying = Flying::FlyingOnly, .count = 7}},
        {"first along the road in an ellipse, three",
         {.area = Area::Ellipse, .ra = 5, .rb = 2.5f, .order = Order::FirstOnRoad, .count = 3}},
        {"first along the road everywhere, the later of equals, twenty",
         {.order = Order::FirstOnRoad, .ties = Ties::LaterFirst, .count = 20}},
        {"strongest everywhere, the later of equals, ten",
         {.order = Order::Strongest, .ties = Ties::LaterFirst, .count = 10}},
        {"strongest present in a sphere, six places before the element test",
         {.area = Area::Sphere,
          .radius = 5,
          .presence = Presence::Present,
          .element = 1,
          .order = Order::Strongest,
          .count = 6,
          .countBeforeTests = true}},
        {"nearest to a point other than the centre, four",
         {.area = Area::Sphere, .radius = 4, .from = Vector3{1, 0, -2}, .count = 4}},
        {"an ellipse without half-axes admits its centre only", {.area = Area::Ellipse}},
        {"a sphere of radius 0 admits its centre only", {.area = Area::Sphere}},
        {"a negative radius admits nothing", {.area = Area::Sphere, .radius = -1}},
        {"an ellipse reaching far off the map, fifty",
         {.area = Area::Ellipse, .ra = 600, .rb = 400, .count = 50}},
        {"no places", {.count = 0}},
    };
    // The sequence matters: the grids are built from the crowd as filled and queried after it was
    // stirred, while bruteForce reads only the present state. Stirring before the rebuild would
    // leave the handling of moved units untested.
    fillCrowd();
    // The cell size changes how much a query reads, never what it finds.
    UnitGrid grids[] = {UnitGrid(), UnitGrid(0.3f), UnitGrid(3.0f)};
    for (UnitGrid& g : grids) {
        g.rebuild(list);
    }
    stirCrowd();

    // The stacks serve as centres so that areas without extent still have something to find: at
    // distance 0 a radius of 0 admits the whole stack. The others are the middle of the map, two
    // opposite corners and points well off it.
    std::vector<Vector3> centres(std::begin(kStacks), std::end(kStacks));
    centres.insert(centres.end(), {{0, 0, 0},
                                   {-12, 0, -5.4f},
                                   {12, 1, 5.4f},
                                   {300, 0, -200},
                                   {-200, 0, 250},
                                   {-300, 0, 0},
                                   {-40, 0, 0}});
    for (int i = 0; i < 12; ++i) {
        // The list has exactly kCrowd entries, nulls included, so the index is in range. A null
        // drawn here just yields one centre fewer.
        if (const auto& unit = list[static_cast<std::size_t>(random.range(0, kCrowd))]) {
            centres.push_back(unit->transform().position());
        }
    }
    // One vector serves all queries, so find has to replace its contents; results left from an
    // earlier query would show up as a mismatch.
    std::vector<std::shared_ptr<GameEntity>> found;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Vector3 centre : centres) {
            SCOPED_TRACE(testing::Message() << "centre " << centre.x << ", " << centre.y << ", " << centre.z);
            Query q = c.query;
            q.centre = centre;
            const auto expected = bruteForce(list, q);
            for (UnitGrid& g : grids) {
                SCOPED_TRACE(&g - grids);
                g.find(q, found);
                EXPECT_EQ(places(found), places(expected));
                // findOne must agree with the first entry of the full answer, under the same count
                // rules: it gives null for a count of 0, or when the units failing the tests took
                // all the places. Null becomes -1 on both sides.
                EXPECT_EQ(places({g.findOne(q)}), places({expected.empty() ? nullptr : expected.front()}));
            }
        }
    }
}

// The same fixture under a second suite name, for the tests that set up their units by hand.
class UnitGridTest : public TargetQueryTest {};

TEST_F(UnitGridTest, AUnitInsertedDuringTheStepIsFoundAndRanksAfterTheOthers) {
    const Vector3 spot{1, 0.5f, 1};
    list = {unitAt(spot), nullptr, unitAt(spot)};
    // The rebuild sees only the two units on the spot. The faraway one is inserted afterwards,
    // well outside the extent these positions gave the grid, and must still be found.
    grid.rebuild(list);
    const auto late = unitAt(spot);
    const auto faraway = unitAt({900, 0, -700});
    grid.insert(late);
    grid.insert(faraway);

    std::vector<std::shared_ptr<GameEntity>> found;
    Query q = Query::sphere(spot, 0.5f);
    grid.find(q, found);
    EXPECT_EQ(found, (std::vector<std::shared_ptr<GameEntity>>{list[0], list[2], late}));
    // Insertion counts as the latest registration, so the late unit moves from last place to first
    // when later units win ties.
    q.ties = Query::Ties::LaterFirst;
    grid.find(q, found);
    EXPECT_EQ(found, (std::vector<std::shared_ptr<GameEntity>>{late, list[2], list[0]}));
    EXPECT_EQ(grid.findOne(Query::ellipse({900, 0, -700}, 1, 0.5f)), faraway);

    // A unit that joins before the grid was ever rebuilt (a tower built between two steps).
    UnitGrid fresh;
    fresh.insert(late);
    Query nearest = Query::sphere(spot, 0.5f);
    nearest.count = 1;
    EXPECT_EQ(fresh.findOne(nearest), late);
}

TEST_F(UnitGridTest, ARebuildFromAChangedListKeepsOnlyItsUnitsInItsOrder) {
    // On one spot every distance ties, so what a search finds comes in registration order.
    const Vector3 spot{3, 0, -2};
    const auto a = unitAt(spot);
    const auto b = unitAt(spot);
    const auto c = unitAt(spot);
    const auto d = unitAt(spot);
    const auto e = unitAt(spot);
    using Units = std::vector<std::shared_ptr<CrowdUnit>>;
    struct Case {
        const char* name;
        Units units;
    };
    // The cases run in turn on one grid, so each also tests what the one before left behind: going
    // from four units to e alone, any of the others still filed would be found.
    const Case cases[] = {
        {"the first", {a, b, c, d}},
        {"one gone from the middle, one joined", {a, c, d, e}},
        {"shorter", {e}},
        {"empty", {}},
        {"longer again, reordered", {b, nullptr, a, e}},
    };
    std::vector<std::shared_ptr<GameEntity>> found;
    for (const Case& step : cases) {
        SCOPED_TRACE(step.name);
        grid.rebuild(step.units);
        grid.find(Query::sphere(spot, 1), found);
        std::vector<std::shared_ptr<GameEntity>> expected;
        // Nulls take no place in the answer, but the units around them keep their order.
        for (const auto& unit : step.units) {
            if (unit) {
                expected.push_back(unit);
            }
        }
        EXPECT_EQ(found, expected);
    }
}

TEST_F(UnitGridTest, AUnitIsFoundWhereItStandsAtTheQuery) {
    // Units at 0 and 10 give cells of one unit from x = 0; the area spans x 5.05 to 6.95 and
    // holds a unit at 6.85, 0.85 from its centre. The walker moves less than the slack.
    struct Case {
        const char* name;
        float from;
        float to;
        std::vector<int> expected; // nearest first
    };
    // The resting unit, place 2, is 0.85 from the centre at 6. The walker, place 3, ends at 5.1
    // and so 0.9 away, behind it; at 5.3 or 5.2 it is 0.7 or 0.8 away, ahead of it; at 4.9 it is
    // 1.1 away and outside.
    const Case cases[] = {
        {"walked in from a cell the area does not reach", 4.99f, 5.1f, {2, 3}},
        {"walked nearer than a unit found before it", 5.1f, 5.3f, {3, 2}},
        {"walked nearer from two cells away", 4.99f, 5.2f, {3, 2}},
        {"walked out", 5.1f, 4.9f, {2}},
    };
    const Query q = Query::ellipse({6, 0, 0}, 0.95f, 0.5f);
    std::vector<std::shared_ptr<GameEntity>> found;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first two units only stretch the grid to the wanted extent; both lie outside the
        // area and never belong to the answer.
        list = {unitAt({0, 0, 0}), unitAt({10, 0, 0}), unitAt({6.85f, 0, 0}), unitAt({c.from, 0, 0})};
        grid.rebuild(list);
        // The grid is not told of the move, so it still has the walker filed under its old
        // position.
        list[3]->transform().setPosition({c.to, 0, 0});
        grid.find(q, found);
        EXPECT_EQ(places(found), c.expected);
        EXPECT_EQ(grid.findOne(q), list[static_cast<std::size_t>(c.expected.front())]);
    }
}

TEST_F(UnitGridTest, UnitsFarOffTheMapAreFoundFromOutThere) {
    // A crowd on the map sets the cells; the two units far off it share the border column.
    for (int i = 0; i < 200; ++i) {
        // Integer division makes ten rows of twenty: x runs from -10 to 9 and z from -5 to 4.
        list.push_back(unitAt({static_cast<float>(i % 20 - 10), 0, static_cast<float>(i / 20 - 5)}));
    }
    const auto farther = unitAt({-500, 0, 0.5f});
    const auto nearer = unitAt({-300, 0, 4});
    list.push_back(farther);
    list.push_back(nearer);
    grid.rebuild(list);
    // The farther stands in the row of the point and is found first.
    EXPECT_EQ(grid.findOne({.from = Vector3{-300, 0, 0}}), nearer);
    // The half-axis of 250 spans x from -550 to -50, which takes in both far units and leaves out
    // the crowd. Distance has to decide: 4 for the nearer against about 200 for the other.
    EXPECT_EQ(grid.findOne(Query::ellipse({-300, 0, 0}, 250, 10)), nearer);
}

TEST_F(UnitGridTest, ADestroyedUnitIsNeverReturnedWhileADeadBodyIsPresent) {
    list = {unitAt({0, 0, 0}), unitAt({1, 0, 0}), unitAt({2, 0, 0})};
    grid.rebuild(list);
    // Both changes come after the rebuild, so the grid still holds all three units and must check
    // their state when queried.
    engine::GameObject::destroy(list[0]->gameObjectPtr());
    list[1]->isDead = true;
    std::vector<std::shared_ptr<GameEntity>> found;
    // The second round runs after endOfFrame has completed the destruction. The list still owns
    // the component, so its pointer stays valid for comparison, yet the unit must not come back.
    for (const bool tornDown : {false, true}) {
        SCOPED_TRACE(tornDown ? "after the end of the frame" : "in the frame it was destroyed");
        if (tornDown) {
            scene.endOfFrame();
        }
        Query q;
        q.presence = Query::Presence::Present;
        grid.find(q, found);
        EXPECT_EQ(places(found), (std::vector<int>{1, 2}));
        // This query leaves presence at its default, which wants live units. The destroyed one at
        // distance 0 and the body at distance 1 are passed over for the unit at distance 2.
        EXPECT_EQ(grid.findOne(Query::sphere({0, 0, 0}, 5)), list[2]);
    }
}

} // namespace
} // namespace battle
