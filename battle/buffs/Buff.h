#pragma once

#include "battle/units/Attribute.h"
#include "battle/units/UnitRef.h"
#include "data/GameConst.h"
#include "engine/math/Vector3.h"
#include "library/pools/PooledRef.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace battle {

class GameEntity;
class IEffect;
class Skill;

// A timed change carried by one unit: the base of every buff kind. The creator fills the counts,
// the units and the level, then offers it to the target's BuffSlot, which starts it (run) and
// ticks it. Changes to attributes are recorded over the target's base values as amounts, as
// shares of the base or as factors (change, changeShare, scale, the speed variants) and the base
// ResetEffect takes out exactly those changes and gives back the lasting visual, so buffs that
// end in any order leave the attributes as their bases say.
class Buff : public data::IBuff, public std::enable_shared_from_this<Buff> {
public:
    Buff() = default;
    // The asset path of the kind's visual.
    explicit Buff(std::string visualPath) : path(std::move(visualPath)) {}
    ~Buff() override;

    // The kind's id; -1 in the base.
    virtual int GetId() { return -1; }
    // Starts the buff: both counters 0, running. Kinds then apply their change.
    virtual void run();
    // The periodic work; nothing in the base.
    virtual void UpdateEffect() {}
    // Undoes the recorded changes and gives back the lasting visual; kinds undo what else they
    // did.
    virtual void ResetEffect();
    // Ends the buff once: the undo, then the units are dropped.
    virtual void Finish();

    // One logic step while in a live slot.
    void OnFrameUpdate();

    int attackIntervalFrame = 0;
    int attackIntervalFrameCounter = 0;
    int duration = 0;
    int durationCounter = 0;
    bool isFinish = false;
    bool isRunning = false;
    UnitRef<GameEntity> self;
    UnitRef<GameEntity> target;
    std::weak_ptr<Skill> skill;
    // Rank for admission: a running buff of the same id and a higher level refuses this one.
    int level = 1;
    // The template of the kind's visual, lasting or one-shot.
    std::string path;
    // The lasting visual while the buff shows it; absent once given back.
    library::PooledRef<engine::GameObject> effectObj;

protected:
    // Records `delta` on the target's attribute `which` (nothing without a target).
    template <class T>
    void change(Attribute<T> GameEntity::*which, T delta);
    // Records `share` of the base of the target's attribute `which`, which follows the base when
    // the target's kind rewrites it (nothing without a target).
    template <class T>
    void changeShare(Attribute<T> GameEntity::*which, float share);
    // Records `factor` over the target's attribute `which` (nothing without a target).
    template <class T>
    void scale(Attribute<T> GameEntity::*which, float factor);
    // Records a change of the target's speed, which the target forwards (updateSpeed).
    void changeSpeed(float delta);
    // Records a factor over the target's speed: a slow (0.5), a stop (0), a haste (2).
    void scaleSpeed(float factor);
    // The run of a speed buff: `factor` over the target's speed and the visual kept on it, with
    // `kept` times the speed found first written to `found`. Only the run without a target.
    void runSpeedScale(float factor, float& found, float kept = 1.0f);
    // Takes every recorded change out of the target, while it exists; each only once.
    void undoChanges();

    // The lasting visual from the pool at `path`, placed at `position` and kept in effectObj;
    // null (logged) when the pool gives none. A visual shown already is given back first.
    std::shared_ptr<engine::GameObject> showVisual(engine::Vector3 position);
    // The lasting visual at the target, kept on it once a rendered frame at `offset` by its
    // SimpleSyncPoint (added when the template has none). Nothing without a target.
    void showFollowing(engine::Vector3 offset = {});
    // The lasting visual as a child of the target at its origin. Nothing without a target.
    void showParented();
    // Moves the lasting visual to the target, when both exist.
    void moveVisualToTarget();
    // Unbinds, unparents, deactivates and pools the lasting visual; nothing when none is shown.
    void giveBackVisual();
    // Plays `effect` and registers it with the effects of the target's battle (or the
    // detached battle when the target stands in none).
    void launch(const std::shared_ptr<IEffect>& effect);
    // Heals the target by `amount` while it lives, never past its most (nor lowering hit points
    // already above it).
    void heal(double amount);
    // A one-shot heal (EffectAddHp of the template at `path`) on the target: it gives `amount`
    // after its 30 steps. Nothing without a target.
    void playHeal(double amount, int damageType);
    // A one-shot mark (a BaseEffect kind of the template at `markPath`) on the target for
    // `totalFrame` steps, after `delayFrame` steps when given (the template's otherwise).
    // Nothing without a target.
    void playMark(const std::string& markPath, int totalFrame, std::optional<int> delayFrame = std::nullopt);

private:
    // Records on the target's attribute `which` the change `record` makes and keeps its undo.
    template <class T, class Record>
    void recordOn(Attribute<T> GameEntity::*which, Record record);

    std::vector<std::function<void(GameEntity&)>> undos;
    bool parentedVisual = false;
};

} // namespace battle
