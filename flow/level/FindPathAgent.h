#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace flow {

// Walks a unit along a list of map points, as the graph walker does without lanes or branches.
// An empty path finishes at once.
class FindPathAgent final {
public:
    std::vector<engine::Vector2> Path;
    // The unit's object, moved and turned by the agent.
    std::weak_ptr<engine::GameObject> target;
    // Turn the target towards the walking direction.
    bool isFlip = true;
    // World units per logic step.
    float speed = 0.0f;
    // Height at which the target is placed.
    float y = 0.0f;

    // With reset: from the first point, finish cleared. Without: from the point findNode gives
    // for where the target stands.
    void StartMove(bool reset);
    void StopMove() { _running = false; }
    // One logic step of walking; the agent finishes exactly on the last point.
    void Moving();
    bool IsFinish() const { return _isFinish; }
    bool Running() const { return _running; }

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

    bool _running = false;
    bool _isFinish = false;
    int _currentIndex = 0;
    engine::Vector3 _currentPos;
};

} // namespace flow
