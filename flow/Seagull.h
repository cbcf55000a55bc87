#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <functional>

namespace flow {

// A gull crossing the world map along x in its parent's space, crying now and then. Past
// x = ±100 it comes back in from a side picked at random.
class Seagull final : public engine::Component {
public:
    static constexpr float kEdge = 100;
    static constexpr float kReentry = 99;
    static constexpr float kCryEvery = 30; // seconds

    // Distance per rendered frame.
    float speed = 0.1f;
    engine::Vector3 dir{-1, 0, 0};
    // Draws in [0, 1]; below one half re-enters from the left. The engine's rendered-time stream,
    // never a battle's.
    std::function<float()> chance;

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

private:
    float _delay = 0;
};

} // namespace flow
