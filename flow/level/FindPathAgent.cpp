/*
 * Walks a target along Path, with _currentIndex naming the point being approached. StartMove picks
 * that index and must come first, because Moving does nothing until _running is set. Each Moving
 * call takes one step and advances the index when stepTowards reports the point reached. After the
 * last point the index equals Path.size(), so later reads clamp it.
 */
#include "flow/level/FindPathAgent.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace flow {
namespace {

constexpr float kFarAway = 1e8f;

} // namespace

void FindPathAgent::StartMove(bool reset) {
    _running = true;
    if (reset) {
        _isFinish = false;
        _currentIndex = 0;
    } else {
        // _isFinish is left alone here, so a finished walk stays finished until a start with
        // reset.
        const auto object = target.lock();
        _currentIndex = object ? findNode(object->transform().position()) : -1;
    }
    // -1 means a lost target or no point nearer than kFarAway; the walk then ends at once with a
    // valid index.
    if (Path.empty() || _currentIndex < 0) {
        _currentIndex = 0;
        _isFinish = true;
    }
}

void FindPathAgent::Moving() {
    if (_isFinish || !_running || Path.empty()) {
        return;
    }
    const auto object = target.lock();
    if (!object) {
        return;
    }
    engine::Transform& transform = object->transform();
    if (!stepTowards(transform, Path[static_cast<std::size_t>(clampedIndex())])) {
        return;
    }
    ++_currentIndex;
    if (_currentIndex >= static_cast<int>(Path.size())) {
        _isFinish = true;
        // The step may have overshot, so the target is set exactly on the last point.
        const engine::Vector2 last = Path.back();
        transform.setPosition({last.x, y, last.y});
    }
}

engine::Vector3 FindPathAgent::getTargetPos() {
    if (!Path.empty()) {
        const engine::Vector2 p = Path[static_cast<std::size_t>(clampedIndex())];
        _currentPos = {p.x, y, p.y};
    }
    return _currentPos;
}

void FindPathAgent::Teleport(int len) {
    if (Path.empty()) {
        return;
    }
    // The sum is taken in 64 bits so a large len cannot overflow. With 5 points, index 3 and len 4
    // give 7, clamped to 4.
    const long long last = static_cast<long long>(Path.size()) - 1;
    _currentIndex = static_cast<int>(std::clamp(static_cast<long long>(_currentIndex) + len, 0LL, last));
    if (const auto object = target.lock()) {
        const engine::Vector2 p = Path[static_cast<std::size_t>(_currentIndex)];
        object->transform().setPosition({p.x, y, p.y});
    }
}

int FindPathAgent::findNode(engine::Vector3 pos) const {
    float best = kFarAway;
    int nearest = -1;
    for (int i = 0; i < static_cast<int>(Path.size()); ++i) {
        const float d = distance(Path[static_cast<std::size_t>(i)], pos).magnitude();
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    if (nearest < 0 || nearest + 1 == static_cast<int>(Path.size())) {
        return nearest;
    }
    // Closer to the next point than the nearest one is means the nearest is already passed. With
    // points at x 0 and 10, a position at 3 is 7 from the next, under 10, so index 1 results; at
    // -3 it is 13, so index 0 stays.
    const engine::Vector2 next = Path[static_cast<std::size_t>(nearest + 1)];
    const float fromPos = distance(next, pos).magnitude();
    const float fromNearest = engine::Vector2::Distance(next, Path[static_cast<std::size_t>(nearest)]);
    return fromPos < fromNearest ? nearest + 1 : nearest;
}

// Path must not be empty: std::clamp is undefined when its upper bound, here -1, lies below 0.
// Callers check first.
int FindPathAgent::clampedIndex() const {
    return std::clamp(_currentIndex, 0, static_cast<int>(Path.size()) - 1);
}

} // namespace flow
