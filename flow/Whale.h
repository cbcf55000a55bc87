#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <memory>

namespace flow {

// A whale off the world map's coast on a loop of `Interval` seconds: it lies still, dives at
// `downTime`, comes back up at `upTime`, calls once and spouts as the loop ends.
class Whale final : public engine::Component {
public:
    static constexpr float kMoveFor = 5; // seconds of each dive and rise

    // The spout; the template names it as the path "ps".
    std::weak_ptr<engine::ParticleSystem> ps;
    float Interval = 30;
    float downTime = 10;
    float upTime = 20;
    // Distance per rendered frame while diving or rising.
    float speed = 0.03f;

    float delay() const { return _delay; }

    library::TemplateLinks links;

protected:
    void awake() override;
    void start() override;
    void onDisable() override;
    void update() override;

private:
    float _delay = 0;
    // Where it lies still. Dive and rise count rendered frames, which need not match, so the rise
    // stops here and the spout puts it back here: uneven frame rates never leave it drifting.
    float surfaceY = 0;
    // A dive earns one call before the next spout.
    bool _playSound = false;
};

} // namespace flow
