#pragma once

#include "engine/math/Vector3.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace flow {

// Moves a soldier or the hero in a straight line towards the point its owner hands it each
// logic step; it finishes on arrival and the owner restarts it for the next destination.
class MoveAgent {
public:
    virtual ~MoveAgent() = default;

    // The last destination handed in.
    engine::Vector3 destPos;
    // The unit's object, moved and turned by the agent.
    std::weak_ptr<engine::GameObject> target;
    // World units per logic step.
    float speed = 0.0f;

    // Runs; finished becomes the negation of restart, so a start without restart only records
    // destinations.
    virtual void StartMove(bool restart);
    // One logic step towards p; p is recorded as the destination even when stopped or finished.
    virtual void Moving(engine::Vector3 p);
    void StopMove() { _running = false; }
    bool Running() const { return _running; }
    bool IsFinish() const { return _isFinish; }

private:
    bool _running = false;
    bool _isFinish = false;
};

} // namespace flow
