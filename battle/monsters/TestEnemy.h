#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace battle {

class UnitAnimation;

// Previews a monster's clips in a test scene: whenever `action` changes, the object's clip
// adapter plays it. No battle makes one.
class TestEnemy final : public engine::Component {
public:
    std::weak_ptr<UnitAnimation> ani;
    // Template data: the clip to show.
    std::string action = "idle";
    // The clip last handed on.
    std::string _a;

    // Once a rendered frame.
    void update() override;

protected:
    void awake() override;
};

} // namespace battle
