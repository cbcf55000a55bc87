/*
 * Answers target queries over a unit list by looking only at the ground cells a query can reach.
 * Each rebuild ends in bucket, which fits a window over the crowd and sorts the entries into its
 * cells. A query goes through select, which turns the area into a widened box, gathers entries
 * from the loose list and the cells, and leaves the winners sorted at the front of candidates.
 * Stored positions only rule units out; the final word rests on the unit's position at query time.
 * Because candidates is shared scratch, one query must end before another starts on the same grid.
 */
#include "battle/units/UnitGrid.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace battle {
namespace {

constexpr float kEverywhere = std::numeric_limits<float>::infinity();
// Spared in the bounds for rounding: a thousandth of a cell where cells are counted, a
// ten-thousandth where distances are compared (float differences round relative to their size).
constexpr double kCellRounding = 1e-3;
constexpr double kDistanceRounding = 1e-4;
// Cannot clash with a real cell: about 128 columns by 128 rows give some 16384 cells, far below
// this value.
constexpr std::uint32_t kNoCell = std::numeric_limits<std::uint32_t>::max();

// Height is left out, since cells are laid out over x and z alone.
bool onGround(engine::Vector3 p) {
    return std::isfinite(p.x) && std::isfinite(p.z);
}

} // namespace

UnitGrid::UnitGrid(float cellSize) : cellSize(cellSize) {
    // Written as a negated comparison so that NaN, which compares false with everything, is caught
    // as well as zero and negatives.
    if (!(cellSize > 0) || !std::isfinite(cellSize)) {
        spdlog::error("{}:{}: unit grid cell edge {} replaced by {}", __FILE__, __LINE__, cellSize,
                      kCellSize);
        // The parameter hides the member of the same name, so without this-> the fallback would be
        // lost when the constructor returns.
        this->cellSize = kCellSize;
    }
    // One empty cell until the first rebuild, so units inserted before it are searched too.
    bucket();
}

void UnitGrid::insert(std::shared_ptr<GameEntity> unit) {
    if (!unit) {
        spdlog::error("{}:{}: no unit to insert into the unit grid", __FILE__, __LINE__);
        return;
    }
    // The size is read before the push, so it is the index of the new entry. Going to the loose
    // list spares shifting the packed cells; the next bucket call clears that list and gives the
    // unit a cell.
    loose.push_back(static_cast<std::uint32_t>(entries.size()));
    entries.push_back({std::move(unit), nextRank++});
}

// With countBeforeTests a failing unit uses up its place: with a count of 3 and one failure among
// the first three, two units come out and the fourth is not drawn in.
void UnitGrid::find(const TargetQuery& query, std::vector<std::shared_ptr<GameEntity>>& out) {
    out.clear();
    const std::size_t placed = select(query, query.count);
    for (std::size_t place = 0; place < placed; ++place) {
        if (keeps(query, place)) {
            out.push_back(entries[candidates[place].entry].unit);
        }
    }
}

std::shared_ptr<GameEntity> UnitGrid::findOne(const TargetQuery& query) {
    // Unless dropped places stay empty, the first place is all it takes.
    const std::size_t limit = query.countBeforeTests ? query.count : std::min<std::size_t>(query.count, 1);
    // For a nearest-first query a limit of 1 makes a heap of one, so the search radius shrinks
    // with every nearer unit found.
    const std::size_t placed = select(query, limit);
    for (std::size_t place = 0; place < placed; ++place) {
        if (keeps(query, place)) {
            return entries[candidates[place].entry].unit;
        }
    }
    return nullptr;
}

// Relies on entries holding no null unit, which both insert and rebuild ensure. Positions are
// copied once, so the window and the cells are worked out from the same values.
void UnitGrid::bucket() {
    loose.clear();
    positions.clear();
    for (const Entry& e : entries) {
        positions.push_back(e.unit->transform().position());
    }
    // Has to run before the counting, because it sets the columns, rows and origin that cell
    // numbers are made from.
    fitWindow();
    const auto cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    // Counted into cellStart[c + 1], summed into starts, then filled by moving each start on
    // to its cell's end and shifting back: entries stay in rank order within a cell.
    cellStart.assign(cells + 1, 0);
    entryCells.resize(entries.size());
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const engine::Vector3 p = positions[i];
        if (!onGround(p)) {
            entryCells[i] = kNoCell;
            loose.push_back(i);
            continue;
        }
        const int column = cellAlong(p.x - originX, columns);
        const int row = cellAlong(p.z - originZ, rows);
        entryCells[i] = static_cast<std::uint32_t>(row * columns + column);
        ++cellStart[entryCells[i] + 1];
    }
    // For three cells holding 2, 0 and 3 units the counts 0,2,0,3 become the starts 0,2,2,5.
    // Filling moves them to 2,2,5,5, and the shift below brings back 0,2,2,5.
    for (std::size_t c = 1; c <= cells; ++c) {
        cellStart[c] += cellStart[c - 1];
    }
    cellEntries.resize(cellStart[cells]);
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        if (const std::uint32_t cell = entryCells[i]; cell != kNoCell) {
            cellEntries[cellStart[cell]++] = {positions[i].x, positions[i].z, i};
        }
    }
    // Source and destination overlap by all but one element, so the copy must run from the back.
    std::copy_backward(cellStart.begin(), cellStart.end() - 1, cellStart.end());
    cellStart[0] = 0;
}

void UnitGrid::fitWindow() {
    columns = 1;
    rows = 1;
    cellEdge = cellSize;
    inverseCell = 1.0f / cellSize;
    float lowX = kEverywhere;
    float highX = -kEverywhere;
    float lowZ = kEverywhere;
    float highZ = -kEverywhere;
    for (const engine::Vector3 p : positions) {
        if (onGround(p)) {
            lowX = std::min(lowX, p.x);
            highX = std::max(highX, p.x);
            lowZ = std::min(lowZ, p.z);
            highZ = std::max(highZ, p.z);
        }
    }
    // Still inverted when no position was finite. The single default cell then stands, and with
    // one column and one row any origin maps to cell 0.
    if (lowX > highX) {
        return;
    }
    // In double: the extent of two finite floats may not be one.
    const double widest = static_cast<double>(cellSize) * kMaxCellsPerAxis;
    if (static_cast<double>(highX) - lowX <= widest && static_cast<double>(highZ) - lowZ <= widest) {
        setWindow(lowX, highX, lowZ, highZ);
        return;
    }
    // The crowd without its outermost sixty-fourth on each side, so a few units far off the map
    // do not stretch the cells; they fall into the border cells.
    spreadX.clear();
    spreadZ.clear();
    for (const engine::Vector3 p : positions) {
        if (onGround(p)) {
            spreadX.push_back(p.x);
            spreadZ.push_back(p.z);
        }
    }
    // 640 units give a trim of 10 per side; fewer than 64 give 0, so a small scattered crowd is
    // spanned whole. The trim stays below half the size, which keeps low at or before high.
    const std::size_t trim = spreadX.size() / 64;
    const auto bounds = [trim](std::vector<float>& values) {
        const auto low = values.begin() + static_cast<std::ptrdiff_t>(trim);
        const auto high = values.end() - 1 - static_cast<std::ptrdiff_t>(trim);
        std::nth_element(values.begin(), high, values.end());
        const float top = *high;
        // The values before `high` are the smallest, so the low one is among them.
        std::nth_element(values.begin(), low, high);
        return std::pair<double, double>{*low, top};
    };
    const auto [trimmedLowX, trimmedHighX] = bounds(spreadX);
    const auto [trimmedLowZ, trimmedHighZ] = bounds(spreadZ);
    setWindow(trimmedLowX, trimmedHighX, trimmedLowZ, trimmedHighZ);
}

// The larger extent sets one edge for both axes, so cells stay square. An extent of 256 by 64 with
// a cellSize of 1 gives an edge of 2, hence 128 columns and 32 rows; a zero extent still gets one
// cell.
void UnitGrid::setWindow(double lowX, double highX, double lowZ, double highZ) {
    const double edge = std::max({static_cast<double>(cellSize), (highX - lowX) / kMaxCellsPerAxis,
                                  (highZ - lowZ) / kMaxCellsPerAxis});
    columns = std::max(1, static_cast<int>(std::ceil((highX - lowX) / edge)));
    rows = std::max(1, static_cast<int>(std::ceil((highZ - lowZ) / edge)));
    originX = static_cast<float>(lowX);
    originZ = static_cast<float>(lowZ);
    cellEdge = edge;
    inverseCell = static_cast<float>(1.0 / edge);
}

// Units and query bounds go through the same rounding, so a stored position inside the bounds lies
// in a cell between theirs. With 10 columns of edge 1, an offset of exactly 10 belongs to column
// 9.
int UnitGrid::cellAlong(float offset, int cells) const {
    const float cell = std::floor(offset * inverseCell);
    // Also takes NaN and minus infinity. Together with the comparison below, this keeps values an
    // int cannot hold away from the cast.
    if (!(cell > 0)) {
        return 0;
    }
    return cell < static_cast<float>(cells - 1) ? static_cast<int>(cell) : cells - 1;
}

std::optional<UnitGrid::Search> UnitGrid::search(const TargetQuery& query, std::size_t limit) const {
    float halfX = kSlack;
    float halfZ = kSlack;
    switch (query.area) {
    case TargetQuery::Area::Everywhere:
        halfX = kEverywhere;
        halfZ = kEverywhere;
        break;
    case TargetQuery::Area::Sphere:
        halfX = query.radius + kSlack;
        halfZ = halfX;
        break;
    case TargetQuery::Area::Ellipse:
        // Without two positive half-axes the ellipse admits its centre only.
        if (query.ra > 0 && query.rb > 0) {
            halfX = query.ra + kSlack;
            halfZ = query.rb + kSlack;
        }
        break;
    }
    // A query over everywhere ignores its centre, so a centre that is not finite cannot spoil the
    // infinite bounds.
    const engine::Vector3 c = query.area == TargetQuery::Area::Everywhere ? engine::Vector3{} : query.centre;
    const Search s{query,
                   limit,
                   query.order == TargetQuery::Order::Nearest && limit != TargetQuery::kAll,
                   query.nearestTo(),
                   c.x - halfX,
                   c.x + halfX,
                   c.z - halfZ,
                   c.z + halfZ};
    // Reached for a NaN centre or radius, or when an infinite centre meets an infinite radius and
    // the subtraction has no value.
    if (std::isnan(s.x0) || std::isnan(s.x1) || std::isnan(s.z0) || std::isnan(s.z1)) {
        return std::nullopt;
    }
    return s;
}

std::size_t UnitGrid::select(const TargetQuery& query, std::size_t limit) {
    candidates.clear();
    // Needed beyond saving work: with a limit of 0, cutoff would take the empty heap for full and
    // read its front.
    if (limit == 0) {
        return 0;
    }
    std::optional<Search> s = search(query, limit);
    if (!s) {
        // Bounds that are not numbers: every unit gets the exact test.
        s.emplace(Search{query, limit, false, {}, -kEverywhere, kEverywhere, -kEverywhere, kEverywhere});
        // Covers the loose entries too, so they are not walked separately here.
        for (std::uint32_t entry = 0; entry < entries.size(); ++entry) {
            consider(*s, entry);
        }
    } else {
        // Loose units go first, and any places they fill already narrow the search through the
        // cells. An entry is either loose or in one cell, so none is considered twice.
        for (const std::uint32_t entry : loose) {
            consider(*s, entry);
        }
        const Box cells{cellAlong(s->x0 - originX, columns), cellAlong(s->x1 - originX, columns),
                        cellAlong(s->z0 - originZ, rows), cellAlong(s->z1 - originZ, rows)};
        if (s->bounded) {
            gatherNearestFirst(*s, cells);
        } else {
            for (int z = cells.z0; z <= cells.z1; ++z) {
                gatherRun(*s, z, cells.x0, cells.x1);
            }
        }
    }
    // A bounded search holds no more than `limit`.
    const std::size_t placed = std::min(limit, candidates.size());
    const auto front = candidates.begin() + static_cast<std::ptrdiff_t>(placed);
    // Only the front part needs full order, so the rest is split off before sorting. Ranks are
    // distinct, which makes the result independent of the order of gathering.
    if (placed < candidates.size()) {
        std::nth_element(candidates.begin(), front, candidates.end(), before);
    }
    std::sort(candidates.begin(), front, before);
    return placed;
}

void UnitGrid::gatherNearestFirst(const Search& s, const Box& cells) {
    // Rings need a centre cell; without a finite point the whole box is read row by row.
    if (!onGround(s.from)) {
        for (int z = cells.z0; z <= cells.z1; ++z) {
            gatherRun(s, z, cells.x0, cells.x1);
        }
        return;
    }
    const int column = cellAlong(s.from.x - originX, columns);
    const int row = cellAlong(s.from.z - originZ, rows);
    // A point at column 5 with a box over columns 3 to 9 needs 4 rings along x. If the point lies
    // outside the box, the first rings may miss it and gather nothing.
    const int rings = std::max({column - cells.x0, cells.x1 - column, row - cells.z0, cells.z1 - row});
    for (int ring = 0; ring <= rings; ++ring) {
        // A unit of this ring stood more than ring - 1 cells from the point at the rebuild and
        // has moved at most kSlack since.
        const double beyond = (ring - 1 - kCellRounding) * cellEdge - kSlack;
        // With an edge of 1, ring 3 gives 3 - 1 - 0.001 - 0.25 = 1.749, so a last key of 1.5 ends
        // the search. Later rings lie farther still, so none needs a look.
        if (cutoff(s) < beyond) {
            return;
        }
        gatherRing(s, cells, column, row, ring);
    }
}

void UnitGrid::gatherRing(const Search& s, const Box& cells, int column, int row, int ring) {
    for (int z = std::max(row - ring, cells.z0); z <= std::min(row + ring, cells.z1); ++z) {
        // Ring 0 is handled here as a single cell; the pair of side columns below would read it
        // twice.
        if (z == row - ring || z == row + ring) {
            gatherRun(s, z, std::max(column - ring, cells.x0), std::min(column + ring, cells.x1));
            continue;
        }
        for (const int x : {column - ring, column + ring}) {
            if (x >= cells.x0 && x <= cells.x1) {
                gatherRun(s, z, x, x);
            }
        }
    }
}

void UnitGrid::gatherRun(const Search& s, int row, int first, int last) {
    // Skips the whole run without touching its entries. In an unbounded search reach is infinite,
    // so only the box filters.
    if (first > last || runGap(row, first, last, s.from) > reach(s)) {
        return;
    }
    // A row's cells lie side by side, so a run of them is one run of entries.
    const auto start = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns);
    const std::uint32_t end = cellStart[start + static_cast<std::size_t>(last) + 1];
    double within = reach(s);
    for (std::uint32_t i = cellStart[start + static_cast<std::size_t>(first)]; i < end; ++i) {
        const Placed& p = cellEntries[i];
        const float dx = p.x - s.from.x;
        const float dz = p.z - s.from.z;
        // Compares squares to avoid a root per unit. A NaN distance compares false and does not
        // exclude the unit, which then gets the exact test.
        if (static_cast<double>(dx * dx + dz * dz) > within * within || p.x < s.x0 || p.x > s.x1 ||
            p.z < s.z0 || p.z > s.z1) {
            continue;
        }
        consider(s, p.entry);
        // Taking a unit may have lowered the cutoff, so the rest of the run is held to the tighter
        // radius.
        within = reach(s);
    }
}

// For a point at x 2.5 in the run's own row, with origin 0 and edge 1, columns 4 to 6 start at 4:
// the gap is 1.5, returned as 1.499.
double UnitGrid::runGap(int row, int first, int last, engine::Vector3 from) const {
    // The border cells reach out to everything beyond the window.
    const double left = first == 0 ? -kEverywhere : originX + first * cellEdge;
    const double right = last == columns - 1 ? kEverywhere : originX + (last + 1) * cellEdge;
    const double top = row == 0 ? -kEverywhere : originZ + row * cellEdge;
    const double bottom = row == rows - 1 ? kEverywhere : originZ + (row + 1) * cellEdge;
    const double gapX = std::max({left - from.x, from.x - right, 0.0});
    const double gapZ = std::max({top - from.z, from.z - bottom, 0.0});
    return std::sqrt(gapX * gapX + gapZ * gapZ) - kCellRounding * cellEdge;
}

// Works only while the key of a Nearest query is a plain distance, not a square. A last key of 2
// gives 2.25 * 1.0001 = 2.250225.
double UnitGrid::reach(const Search& s) const {
    // Its 3-D distance now is at least its ground distance at the rebuild, less kSlack.
    return (cutoff(s) + kSlack) * (1 + kDistanceRounding);
}

void UnitGrid::consider(const Search& s, std::uint32_t entry) {
    const Entry& e = entries[entry];
    const GameEntity& unit = *e.unit;
    const TargetQuery& query = s.query;
    // Presence comes first because the grid may still hold units destroyed since the rebuild.
    if (!query.isPresent(unit)) {
        return;
    }
    const engine::Vector3 p = unit.transform().position();
    if (!query.inArea(p) || (!query.countBeforeTests && !query.passesTests(unit))) {
        return;
    }
    // Inverting reverses the order without a second comparison: ranks 3 and 7 become 4294967292
    // and 4294967288, so 7 sorts first.
    const std::uint32_t tie = query.ties == TargetQuery::Ties::EarlierFirst ? e.rank : ~e.rank;
    take(s, {query.orderKey(unit, p), tie, entry});
}

void UnitGrid::take(const Search& s, const Candidate& c) {
    if (!s.bounded) {
        candidates.push_back(c);
        return;
    }
    // A heap with the last of the best so far on top.
    if (candidates.size() < s.limit) {
        candidates.push_back(c);
        std::push_heap(candidates.begin(), candidates.end(), before);
    } else if (before(c, candidates.front())) {
        std::pop_heap(candidates.begin(), candidates.end(), before);
        candidates.back() = c;
        std::push_heap(candidates.begin(), candidates.end(), before);
    }
}

double UnitGrid::cutoff(const Search& s) const {
    return s.bounded && candidates.size() >= s.limit ? candidates.front().key
                                                     : std::numeric_limits<double>::infinity();
}

// Keys are compared exactly; a tolerance would stop this from being a consistent order, which the
// heap and the sorts require.
bool UnitGrid::before(const Candidate& a, const Candidate& b) {
    return a.key < b.key || (a.key == b.key && a.tie < b.tie);
}

// Other queries had their tests run in consider, so they are not repeated here.
bool UnitGrid::keeps(const TargetQuery& query, std::size_t place) const {
    return !query.countBeforeTests || query.passesTests(*entries[candidates[place].entry].unit);
}

} // namespace battle
