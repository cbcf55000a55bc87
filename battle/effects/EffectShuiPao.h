#pragma once

#include "battle/effects/HomingShot.h"
#include "library/screens/TemplateLinks.h"

#include <memory>

namespace engine {
class ParticleSystem;
}

namespace battle {

// The water bubble of the black-water tower: the shared flight aimed at, and facing, the
// target's own position rather than its hit point, with no delay and no knock-back. `ps` is the
// bubble's spray, below the shot's object at the template's path "ps".
class EffectShuiPao final : public HomingShot {
public:
    std::shared_ptr<engine::ParticleSystem> ps;
    library::TemplateLinks links;

protected:
    void awake() override;
    engine::Vector3 aimPoint(GameEntity& target) override;
};

} // namespace battle
