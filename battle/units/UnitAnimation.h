#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
class ClipPlayer;
} // namespace engine

namespace battle {

class GameEntity;

// The adapter through which a unit plays its pictures: idle, walk, attack, hit, death. This
// one drives the state-machine animator of its object ("idle", "walk", "attack" states on layer
// 0); the subclasses suit other art. Clips move on in logic steps (OnFrameUpdate, from the
// unit's step), so clip events that call into the unit replay exactly.
class UnitAnimation : public engine::Component {
public:
    // Logic steps are this many seconds of clip time.
    static constexpr float kStepSeconds = 1.0f / 30.0f;

    enum class ActionProgress { NoClip, Playing, Done };

    // The animator plays state `action` on `layer` from `normalizedTime`.
    virtual void playAction(const std::string& action, int layer, int normalizedTime);
    virtual void playIdle();
    virtual void playRun();
    virtual void playAttack();
    virtual void playDead() {}
    virtual void playHit() {}
    // The animator's playback speed.
    virtual void playSpeed(float value);
    // One logic step of the clips.
    virtual void OnFrameUpdate();
    // Whether the clip of `action` is playing or has ended; NoClip when the adapter is not
    // showing one of that name.
    virtual ActionProgress actionProgress(const std::string& action) const;

protected:
    // Takes the animator of the object, adding one when there is none.
    void awake() override;
    // Sends the events of `clips` to the unit of this object.
    void forwardEvents(engine::ClipPlayer& clips);

    std::shared_ptr<engine::Animator> _animator;

private:
    void tellUnit(const std::string& event);

    std::weak_ptr<GameEntity> unit;
    bool unitLooked = false;
};

} // namespace battle
