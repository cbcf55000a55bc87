#include "flow/level/MoveAgent.h"

#include "engine/scene/GameObject.h"
#include "flow/level/GroundWalker.h"

namespace flow {

void MoveAgent::StartMove(bool restart) {
    _running = true;
    _isFinish = !restart;
}

void MoveAgent::Moving(engine::Vector3 p) {
    destPos = p;
    if (_isFinish || !_running) {
        return;
    }
    const auto object = target.lock();
    if (!object) {
        return;
    }
    engine::Transform& transform = object->transform();
    engine::Vector3 position = transform.position();
    GroundWalker::face(transform, p.x - position.x);
    const engine::Vector3 d = p - position;
    const float a = d.magnitude();
    if (a > engine::Vector3::kEpsilon) {
        position += speed * d / a;
    }
    // Unlike the graph walker, arriving takes "no farther than one step", so a unit with speed
    // 0 arrives when it already stands on its destination.
    if (a <= speed) {
        _isFinish = true;
        position = destPos;
    }
    transform.setPosition(position);
}

} // namespace flow
