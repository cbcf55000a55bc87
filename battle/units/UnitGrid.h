#pragma once

#include "battle/units/GameEntity.h"
#include "battle/units/TargetQuery.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <vector>

namespace battle {

// The units of one of the level's lists (towers, monsters or soldiers) in a uniform grid on the
// ground (x, z), for the target query: the one way towers, skills, soldiers and heroes search a
// unit list. The level rebuilds it from the list once per logic step and inserts the units
// registered during the step. The units are held until the next rebuild, so one destroyed
// meanwhile stays readable, but no query returns it. A nearest-first query with a count reads
// the cells ring by ring from its point and stops once no further ring can hold a nearer unit.
class UnitGrid final {
public:
    // Ground edge of a cell in world units: a tower's ellipse (half-axes up to about 4 and 2)
    // covers a few dozen cells of a map some 24 by 11.
    static constexpr float kCellSize = 1.0f;
    // How far a unit may move between the rebuild and a query and still be found: a monster
    // walks at most 0.05 a step, a knock-back pushes about 0.07. A unit moved farther (a
    // teleport) may be missed until the next rebuild, but is never returned from outside the
    // area, whose test reads the position at query time.
    static constexpr float kSlack = 0.25f;
    // A crowd wider than this many cells along an axis gets wider cells.
    static constexpr int kMaxCellsPerAxis = 128;

    // A cell edge that is not a positive number is logged and kCellSize taken instead.
    explicit UnitGrid(float cellSize = kCellSize);

    // Takes the units of `units` in order, null entries skipped; a unit's registration rank is
    // its position in the range.
    template <std::ranges::input_range Range>
    requires std::derived_from<typename std::ranges::range_value_t<Range>::element_type, GameEntity>
    void rebuild(const Range& units);
    // A unit registered during the step, ranked after every unit before it. Null is logged and
    // ignored.
    void insert(std::shared_ptr<GameEntity> unit);

    // Fills `out` (cleared first) with what `query` finds, in its order. Reuses its buffers:
    // once they have grown, a query allocates nothing.
    void find(const TargetQuery& query, std::vector<std::shared_ptr<GameEntity>>& out);
    // The first unit find would return, or null.
    std::shared_ptr<GameEntity> findOne(const TargetQuery& query);

private:
    struct Entry {
        std::shared_ptr<GameEntity> unit;
        std::uint32_t rank;
    };
    // An entry in a cell, with where it stood at the rebuild, so that most of the units a query
    // passes over are turned away without being read.
    struct Placed {
        float x;
        float z;
        std::uint32_t entry;
    };
    struct Candidate {
        double key;
        // The rank, inverted when later registrations come first, so candidates order by
        // (key, tie) whatever the tie rule.
        std::uint32_t tie;
        std::uint32_t entry;
    };
    // Inclusive ranges of cells along x (columns) and z (rows).
    struct Box {
        int x0;
        int x1;
        int z0;
        int z1;
    };
    // One query under way.
    struct Search {
        const TargetQuery& query;
        std::size_t limit;
        // Nearest first: `candidates` is a heap of the best `limit` so far, and a unit that
        // stood too far to beat the last of them is not read.
        bool bounded;
        engine::Vector3 from;
        // The area's ground box widened by kSlack.
        float x0;
        float x1;
        float z0;
        float z1;
    };

    // Fits the window to the entries and sorts them into the cells.
    void bucket();
    void fitWindow();
    // The window over `lowX`..`highX` by `lowZ`..`highZ`, in cells of at least cellSize and at
    // most kMaxCellsPerAxis along either axis.
    void setWindow(double lowX, double highX, double lowZ, double highZ);
    // The cell along one axis of a coordinate's offset from the window's origin; outside the
    // window, the border cell on that side.
    int cellAlong(float offset, int cells) const;
    // The search of `query`, or none when its area's bounds are not numbers.
    std::optional<Search> search(const TargetQuery& query, std::size_t limit) const;

    // Gathers the candidates of `query` and orders the first `limit` of them at the front of
    // `candidates`; returns how many it ordered.
    std::size_t select(const TargetQuery& query, std::size_t limit);
    // Gathers from the cells in rings around the cell of the point Nearest measures from, and
    // stops once the places are filled by units nearer than any a further ring holds.
    void gatherNearestFirst(const Search& s, const Box& cells);
    // Ring `ring` of cells around (column, row): those `ring` cells away along x or z, the
    // nearer one counted, within the box.
    void gatherRing(const Search& s, const Box& cells, int column, int row, int ring);
    // Cells first to last of one row.
    void gatherRun(const Search& s, int row, int first, int last);
    // The least ground distance from `from` to a run of cells, a little less for rounding.
    double runGap(int row, int first, int last, engine::Vector3 from) const;
    // How far from the point Nearest measures from a unit may have stood at the rebuild and
    // still take a place; +infinity until a bounded search has filled its places.
    double reach(const Search& s) const;
    void consider(const Search& s, std::uint32_t entry);
    void take(const Search& s, const Candidate& c);
    // The key the last place holds once all are filled in a bounded search; +infinity before.
    double cutoff(const Search& s) const;
    // The candidates' order: by key, equal keys by their ties, so it is strict.
    static bool before(const Candidate& a, const Candidate& b);
    // Whether the candidate at `place` survives the tests that count before-tests queries
    // leave until after the places are taken.
    bool keeps(const TargetQuery& query, std::size_t place) const;

    float cellSize;
    std::vector<Entry> entries;
    std::uint32_t nextRank = 0;
    // Cell c = row * columns + column holds cellEntries[cellStart[c], cellStart[c + 1]).
    std::vector<std::uint32_t> cellStart;
    std::vector<Placed> cellEntries;
    // Entries no cell holds, tested by every query: those inserted during the step and those
    // whose position was not finite at the rebuild.
    std::vector<std::uint32_t> loose;
    float originX = 0.0f;
    float originZ = 0.0f;
    float inverseCell = 1.0f;
    double cellEdge = kCellSize;
    int columns = 1;
    int rows = 1;

    // Scratch kept between calls so neither rebuilds nor queries allocate once warmed.
    std::vector<engine::Vector3> positions;
    // The cell of each entry at the rebuild, or kNoCell for a loose one.
    std::vector<std::uint32_t> entryCells;
    std::vector<Candidate> candidates;
    std::vector<float> spreadX;
    std::vector<float> spreadZ;
};

template <std::ranges::input_range Range>
requires std::derived_from<typename std::ranges::range_value_t<Range>::element_type, GameEntity>
void UnitGrid::rebuild(const Range& units) {
    std::size_t held = 0;
    std::uint32_t rank = 0;
    for (const auto& unit : units) {
        if (!unit) {
            ++rank;
            continue;
        }
        // Most units keep their place from one step to the next: a place rewritten only when it
        // changes spares two reference-count updates a unit.
        if (held == entries.size()) {
            entries.push_back({unit, rank});
        } else if (Entry& e = entries[held]; e.unit != unit) {
            e.unit = unit;
        }
        entries[held++].rank = rank++;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(held), entries.end());
    nextRank = rank;
    bucket();
}

} // namespace battle
