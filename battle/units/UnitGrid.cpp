#include "battle/units/UnitGrid.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace battle {
namespace {

bool onGround(engine::Vector3 p) {
    return std::isfinite(p.x) && std::isfinite(p.z);
}

} // namespace

UnitGrid::UnitGrid(float cellSize) : cellSize(cellSize) {
    if (!(cellSize > 0) || !std::isfinite(cellSize)) {
        spdlog::error("{}:{}: unit grid cell edge {} replaced by {}", __FILE__, __LINE__, cellSize,
                      kCellSize);
        this->cellSize = kCellSize;
    }
}

void UnitGrid::insert(std::shared_ptr<GameEntity> unit) {
    if (!unit) {
        spdlog::error("{}:{}: no unit to insert into the unit grid", __FILE__, __LINE__);
        return;
    }
    loose.push_back(static_cast<std::uint32_t>(entries.size()));
    entries.push_back({std::move(unit), nextRank++});
}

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
    const std::size_t placed = select(query, limit);
    for (std::size_t place = 0; place < placed; ++place) {
        if (keeps(query, place)) {
            return entries[candidates[place].entry].unit;
        }
    }
    return nullptr;
}

void UnitGrid::bucket() {
    loose.clear();
    fitWindow();
    const auto cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    // Counted into cellStart[c + 1], summed into starts, then filled by moving each start on
    // to its cell's end and shifting back: entries stay in rank order within a cell.
    cellStart.assign(cells + 1, 0);
    const auto cellOf = [this](engine::Vector3 p) {
        return static_cast<std::size_t>(cellAlong(p.z - originZ, rows)) * static_cast<std::size_t>(columns) +
               static_cast<std::size_t>(cellAlong(p.x - originX, columns));
    };
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const engine::Vector3 p = entries[i].unit->transform().position();
        if (onGround(p)) {
            ++cellStart[cellOf(p) + 1];
        } else {
            loose.push_back(i);
        }
    }
    for (std::size_t c = 1; c <= cells; ++c) {
        cellStart[c] += cellStart[c - 1];
    }
    cellEntries.resize(cellStart[cells]);
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const engine::Vector3 p = entries[i].unit->transform().position();
        if (onGround(p)) {
            cellEntries[cellStart[cellOf(p)]++] = i;
        }
    }
    std::copy_backward(cellStart.begin(), cellStart.end() - 1, cellStart.end());
    cellStart[0] = 0;
}

void UnitGrid::fitWindow() {
    spreadX.clear();
    spreadZ.clear();
    for (const Entry& e : entries) {
        if (const engine::Vector3 p = e.unit->transform().position(); onGround(p)) {
            spreadX.push_back(p.x);
            spreadZ.push_back(p.z);
        }
    }
    columns = 1;
    rows = 1;
    if (spreadX.empty()) {
        return;
    }
    // The crowd without its outermost sixty-fourth on each side, so a few units far off the map
    // do not stretch the cells; they fall into the border cells.
    const std::size_t trim = spreadX.size() / 64;
    const auto bounds = [trim](std::vector<float>& values) {
        const auto low = values.begin() + static_cast<std::ptrdiff_t>(trim);
        const auto high = values.end() - 1 - static_cast<std::ptrdiff_t>(trim);
        std::nth_element(values.begin(), low, values.end());
        std::nth_element(low, high, values.end());
        return std::pair<double, double>{*low, *high};
    };
    const auto [lowX, highX] = bounds(spreadX);
    const auto [lowZ, highZ] = bounds(spreadZ);
    // In double: the extent of two finite floats may not be one.
    const double edge = std::max({static_cast<double>(cellSize), (highX - lowX) / kMaxCellsPerAxis,
                                  (highZ - lowZ) / kMaxCellsPerAxis});
    columns = std::max(1, static_cast<int>(std::ceil((highX - lowX) / edge)));
    rows = std::max(1, static_cast<int>(std::ceil((highZ - lowZ) / edge)));
    originX = static_cast<float>(lowX);
    originZ = static_cast<float>(lowZ);
    inverseCell = static_cast<float>(1.0 / edge);
}

int UnitGrid::cellAlong(float offset, int cells) const {
    const float cell = std::floor(offset * inverseCell);
    if (!(cell > 0)) {
        return 0;
    }
    return cell < static_cast<float>(cells - 1) ? static_cast<int>(cell) : cells - 1;
}

std::optional<UnitGrid::Box> UnitGrid::box(const TargetQuery& query) const {
    float halfX = kSlack;
    float halfZ = kSlack;
    switch (query.area) {
    case TargetQuery::Area::Everywhere:
        return std::nullopt;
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
    const float x0 = query.centre.x - halfX;
    const float x1 = query.centre.x + halfX;
    const float z0 = query.centre.z - halfZ;
    const float z1 = query.centre.z + halfZ;
    if (std::isnan(x0) || std::isnan(x1) || std::isnan(z0) || std::isnan(z1)) {
        return std::nullopt;
    }
    return Box{cellAlong(x0 - originX, columns), cellAlong(x1 - originX, columns),
               cellAlong(z0 - originZ, rows), cellAlong(z1 - originZ, rows)};
}

std::size_t UnitGrid::select(const TargetQuery& query, std::size_t limit) {
    candidates.clear();
    if (limit == 0) {
        return 0;
    }
    if (const std::optional<Box> cells = box(query)) {
        for (int z = cells->z0; z <= cells->z1; ++z) {
            // A row's cells lie side by side, so the row's part of the box is one run.
            const auto row = static_cast<std::size_t>(z) * static_cast<std::size_t>(columns);
            const std::uint32_t first = cellStart[row + static_cast<std::size_t>(cells->x0)];
            const std::uint32_t last = cellStart[row + static_cast<std::size_t>(cells->x1) + 1];
            for (std::uint32_t i = first; i < last; ++i) {
                consider(query, cellEntries[i]);
            }
        }
        for (const std::uint32_t entry : loose) {
            consider(query, entry);
        }
    } else {
        for (std::uint32_t entry = 0; entry < entries.size(); ++entry) {
            consider(query, entry);
        }
    }
    // Equal keys are told apart by their ties, so the order is strict.
    const auto before = [](const Candidate& a, const Candidate& b) {
        return a.key < b.key || (a.key == b.key && a.tie < b.tie);
    };
    const std::size_t placed = std::min(limit, candidates.size());
    const auto front = candidates.begin() + static_cast<std::ptrdiff_t>(placed);
    if (placed < candidates.size()) {
        std::nth_element(candidates.begin(), front, candidates.end(), before);
    }
    std::sort(candidates.begin(), front, before);
    return placed;
}

void UnitGrid::consider(const TargetQuery& query, std::uint32_t entry) {
    const Entry& e = entries[entry];
    const GameEntity& unit = *e.unit;
    if (!query.isPresent(unit)) {
        return;
    }
    const engine::Vector3 p = unit.transform().position();
    if (!query.inArea(p) || (!query.countBeforeTests && !query.passesTests(unit))) {
        return;
    }
    const std::uint32_t tie = query.ties == TargetQuery::Ties::EarlierFirst ? e.rank : ~e.rank;
    candidates.push_back({query.orderKey(unit, p), tie, entry});
}

bool UnitGrid::keeps(const TargetQuery& query, std::size_t place) const {
    return !query.countBeforeTests || query.passesTests(*entries[candidates[place].entry].unit);
}

} // namespace battle
