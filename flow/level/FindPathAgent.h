#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "flow/level/GroundWalker.h"

#include <vector>

namespace flow {

// Walks a unit along a list of map points, as the graph walker does without lanes or branches.
// An empty path finishes at once.
class FindPathAgent final : public GroundWalker {
public:
    std::vector<engine::Vector2> Path;

    // With reset: from the first point, finish cleared. Without: from the point findNode gives
    // for where the target stands.
    void StartMove(bool reset);
    // One logic step of walking; the agent finishes exactly on the last point.
    void Moving();

    // The point walked to (clamped to the last) at height y; the last one found for an empty path.
    engine::Vector3 getTargetPos();
    // Moves the index `len` points on, clamped to the path, and places the target there.
    void Teleport(int len);
    // The nearest point's index (the first of equally near ones), or the next index when pos is
    // already past the nearest point. -1 for an empty path.
    int findNode(engine::Vector3 pos) const;
    int currentIndex() const { return _currentIndex; }

private:
    int clampedIndex() const;

    int _currentIndex = 0;
    engine::Vector3 _currentPos;
};

} // namespace flow
