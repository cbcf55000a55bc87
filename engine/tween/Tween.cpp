/*
 * Builds tweens and steps them through time. The factories register a tween with TweenManager
 * before returning it, so the chained setters configure one that is already listed. advance() adds
 * up time, waits out the delay, calls begin() once and then feeds eased progress to apply(), until
 * the loops are used up and complete() runs the callback. A tween whose target has died ends
 * without another apply() or callback.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// T is deduced when the arguments are std::function objects already. Callers passing lambdas must
// name it, as in start<float>, because deduction does not look through that conversion.
template <class T>
std::shared_ptr<Tween> start(std::function<T()> getter, std::function<void(T)> setter, T end,
                             float duration) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    TweenManager::add(tween);
    return tween;
}

// A tween of one transform property of `target`, which it also takes as its target. The object
// is held weakly: a tween must not keep a destroyed object's fields in use.
template <class T, class Get, class Set>
std::shared_ptr<Tween> transformTween(const std::shared_ptr<GameObject>& target, T end, float duration,
                                      Get get, Set set) {
    std::weak_ptr<GameObject> weak = target;
    // The locked pointer is used without a test: advance() and kill() check targetAlive() before
    // they call begin() or apply(), and the setTarget() below makes that check watch this same
    // object. The lambdas therefore rely on the tween keeping this target.
    auto tween = start<T>([weak, get] { return get(weak.lock()->transform()); },
                          [weak, set](T value) { set(weak.lock()->transform(), value); }, end, duration);
    return tween->setTarget(target);
}

} // namespace

std::shared_ptr<Tween> Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                                 float duration) {
    return start(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Tween> Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                                 Vector2 end, float duration) {
    return start(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Tween> Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                 Vector3 end, float duration) {
    return start(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Tween> Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                                 float duration) {
    return start(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Tween> Tween::Value(float from, float to, float duration, std::function<void(float)> setter) {
    // The start is the captured number, whatever the setter writes to. With no target set, the
    // tween runs until it completes or is killed.
    return start<float>([from] { return from; }, std::move(setter), to, duration);
}

std::shared_ptr<Tween> Tween::Move(const std::shared_ptr<GameObject>& target, Vector3 end, float duration) {
    // Each step sets a world position, converted through the parents as they stand then, so the
    // path holds in world space even while a parent moves. LocalMove() moves along with the
    // parent.
    return transformTween(
        target, end, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, Vector3 v) { t.setPosition(v); });
}

std::shared_ptr<Tween> Tween::LocalMove(const std::shared_ptr<GameObject>& target, Vector3 end,
                                        float duration) {
    return transformTween(
        target, end, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.setLocalPosition(v); });
}

std::shared_ptr<Tween> Tween::Scale(const std::shared_ptr<GameObject>& target, Vector3 end, float duration) {
    return transformTween(
        target, end, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 v) { t.setLocalScale(v); });
}

std::shared_ptr<Tween> Tween::Rotate(const std::shared_ptr<GameObject>& target, Vector3 endEuler,
                                     float duration) {
    // A quaternion keeps no count of full turns, so an end of 360 degrees about one axis is the
    // same orientation as 0.
    return transformTween(
        target, Quaternion::Euler(endEuler), duration, [](Transform& t) { return t.rotation(); },
        [](Transform& t, Quaternion q) { t.setRotation(q); });
}

std::shared_ptr<Tween> Tween::DelayedCall(float delay, std::function<void()> callback) {
    // Has zero length, so the first advance() that gets past the delay completes it and runs the
    // callback in that same step.
    std::shared_ptr<Tween> tween(new Tween(0.0f));
    TweenManager::add(tween);
    return tween->setDelay(delay)->onComplete(std::move(callback));
}

void Tween::KillAll(bool complete) {
    TweenManager::killAll(complete);
}

void Tween::Kill(const std::shared_ptr<GameObject>& target, bool complete) {
    TweenManager::killTarget(target.get(), complete);
}

void Tween::Kill(const std::shared_ptr<Component>& target, bool complete) {
    TweenManager::killTarget(target.get(), complete);
}

// A negative duration counts as zero, which makes the tween jump to its end once its delay is
// over.
Tween::Tween(float duration) : length(std::max(duration, 0.0f)) {}

Tween::~Tween() = default;

// Like the setters below, returns the tween for chaining. A shared_ptr must already own it, as
// shared_from_this() throws otherwise.
std::shared_ptr<Tween> Tween::setDelay(float seconds) {
    delay = std::max(seconds, 0.0f);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::setEase(Ease value) {
    ease = value;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::setLoops(int count, LoopType type) {
    // Zero counts as one pass and any negative count as endless: 0 becomes 1, -5 becomes -1, and 3
    // stays 3.
    loops = count == 0 ? 1 : std::max(count, -1);
    loopType = type;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::onComplete(std::function<void()> callback) {
    completeCallback = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::setTarget(const std::shared_ptr<GameObject>& target) {
    // Kept as a bare address beside the weak pointer, so that a tween whose target is gone can be
    // told from one that never had a target. A null target clears it, and the tween then counts as
    // having none.
    targetKey = target.get();
    objectTarget = target;
    componentTarget.reset();
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::setTarget(const std::shared_ptr<Component>& target) {
    targetKey = target.get();
    componentTarget = target;
    objectTarget.reset();
    return shared_from_this();
}

// Without completeIt the tween stops where it is and its callback does not run. With it, the rest
// of the delay and loops is skipped, the end value is applied and the callback runs, unless the
// target is dead.
void Tween::kill(bool completeIt) {
    if (finished) {
        return;
    }
    if (!completeIt || !targetAlive()) {
        finished = true;
        return;
    }
    // The delay may not have run out yet, so begin() is still owed before the first apply().
    if (!started) {
        started = true;
        begin();
    }
    apply(evaluateEase(ease, endProgress()));
    complete();
}

void Tween::advance(double seconds) {
    if (finished) {
        return;
    }
    if (!targetAlive()) {
        finished = true;
        return;
    }
    elapsed += seconds;
    if (elapsed < delay) {
        return;
    }
    if (!started) {
        started = true;
        begin();
    }
    const double t = elapsed - delay;
    // Infinity keeps an endless tween from ever reaching its total.
    const double total = loops < 0 ? std::numeric_limits<double>::infinity() : double(length) * loops;
    // A zero length ends here even with endless loops, so the divisions by `length` below never
    // see zero.
    if (length <= 0.0f || t >= total) {
        apply(evaluateEase(ease, endProgress()));
        complete();
        return;
    }
    // With length 2 and t = 3.5, pass is 1 and local is 0.75. In a Yoyo tween the odd passes run
    // backwards, so the curve is read at 0.25.
    const double pass = std::floor(t / length);
    const auto local = static_cast<float>((t - pass * length) / length);
    const bool backwards = loopType == LoopType::Yoyo && std::fmod(pass, 2.0) == 1.0;
    // Progress is reversed before easing, so the way back retraces the same curve instead of
    // easing anew.
    apply(evaluateEase(ease, backwards ? 1.0f - local : local));
}

bool Tween::targetAlive() const {
    // Without a target there is nothing to outlive. With one, a weak pointer that no longer locks
    // counts as dead, just like an object that reports itself destroyed.
    if (targetKey == nullptr) {
        return true;
    }
    if (auto object = objectTarget.lock()) {
        return object->alive();
    }
    if (auto component = componentTarget.lock()) {
        return component->alive();
    }
    return false;
}

// An even number of Yoyo passes ends where it began: two go to 1 and back to 0, three end at 1. An
// endless tween has no last pass and gives 1, which is the value kill() applies on completing it.
float Tween::endProgress() const {
    return loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0 ? 0.0f : 1.0f;
}

// Reached at most once through advance() and kill(), since both return early on a finished tween.
void Tween::complete() {
    // Finished before the callback, so the callback may start or kill tweens, this one included.
    finished = true;
    if (completeCallback) {
        completeCallback();
    }
}

} // namespace engine
