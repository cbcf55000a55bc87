#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <vector>

namespace flow {

// A ship sailing round the world map on a fixed loop, in its parent's space, in steps of
// kStep seconds of rendered time; it swings its bow round gently towards the next point.
class Ship final : public engine::Component {
public:
    static constexpr float kStep = 0.033f;
    // Share of the way the bow turns each step.
    static constexpr float kTurn = 0.03f;

    // Filled with loop() when the ship starts; first and last are the same point.
    std::vector<engine::Vector3> path;
    // Distance per step.
    float _speed = 0.08f;

    // The loop round the world map, clockwise seen from above.
    static std::vector<engine::Vector3> loop();
    int currentIndex() const { return _currentIndex; }

protected:
    void start() override;
    void update() override;

private:
    void sail();

    int _currentIndex = 0;
    float _delay = 0;
};

} // namespace flow
