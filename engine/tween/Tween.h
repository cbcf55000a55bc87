#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine {

class Component;
class GameObject;

enum class LoopType {
    Restart, // each pass runs from the start value to the end value
    Yoyo,    // passes alternate forwards and backwards
};

// A value changing over rendered unscaled time, so it keeps moving while the battle is paused.
// Made by the factories below, which hand it to the TweenManager; the setters chain:
//   Tween::Scale(button, Vector3::one() * 0.8f, 1.0f)->setLoops(-1, LoopType::Yoyo);
// The start value is read when the delay ends. A tween with a target stops, without writing or
// completing, once the target tests as absent; the transform factories set their object as it.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    // Binds any property through a getter and a setter (anchored positions, colours, alpha).
    static std::shared_ptr<Tween> To(std::function<float()> getter, std::function<void(float)> setter,
                                     float end, float duration);
    static std::shared_ptr<Tween> To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                                     Vector2 end, float duration);
    static std::shared_ptr<Tween> To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                     Vector3 end, float duration);
    static std::shared_ptr<Tween> To(std::function<Color()> getter, std::function<void(Color)> setter,
                                     Color end, float duration);
    // A float running from `from` to `to`, handed to `setter` each frame.
    static std::shared_ptr<Tween> Value(float from, float to, float duration,
                                        std::function<void(float)> setter);
    // World position, local position, local scale and rotation (world, towards Euler angles in
    // degrees) of an object.
    static std::shared_ptr<Tween> Move(const std::shared_ptr<GameObject>& target, Vector3 end,
                                       float duration);
    static std::shared_ptr<Tween> LocalMove(const std::shared_ptr<GameObject>& target, Vector3 end,
                                            float duration);
    static std::shared_ptr<Tween> Scale(const std::shared_ptr<GameObject>& target, Vector3 end,
                                        float duration);
    static std::shared_ptr<Tween> Rotate(const std::shared_ptr<GameObject>& target, Vector3 endEuler,
                                         float duration);
    // Calls `callback` once after `delay` seconds; it is the tween's completion callback.
    static std::shared_ptr<Tween> DelayedCall(float delay, std::function<void()> callback);

    // `complete` jumps each tween to its end value and runs its completion callback.
    static void KillAll(bool complete = false);
    static void Kill(const std::shared_ptr<GameObject>& target, bool complete = false);
    static void Kill(const std::shared_ptr<Component>& target, bool complete = false);

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Seconds before the first pass starts.
    std::shared_ptr<Tween> setDelay(float seconds);
    std::shared_ptr<Tween> setEase(Ease ease);
    // Number of passes; -1 repeats until killed, 0 counts as 1.
    std::shared_ptr<Tween> setLoops(int loops, LoopType type = LoopType::Restart);
    // Runs once, after the last pass has written its end value (or on kill with complete).
    std::shared_ptr<Tween> onComplete(std::function<void()> callback);
    std::shared_ptr<Tween> setTarget(const std::shared_ptr<GameObject>& target);
    std::shared_ptr<Tween> setTarget(const std::shared_ptr<Component>& target);

    void kill(bool complete = false);
    // False once completed or killed.
    bool active() const { return !finished; }
    float duration() const { return length; }

protected:
    explicit Tween(float duration);
    // Reads the start value, when the delay is over.
    virtual void begin() {}
    // Writes the value at eased progress p (0 start, 1 end; may overshoot).
    virtual void apply(float /*p*/) {}

private:
    friend class TweenManager;

    // Advances by `seconds` of unscaled time; called by the TweenManager once per frame.
    void advance(double seconds);
    bool targetAlive() const;
    bool sameTarget(const void* key) const { return key != nullptr && key == targetKey; }
    // The progress the last pass ends on: the start again after an even number of yoyo passes.
    float endProgress() const;
    void complete();

    float length;
    float delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // Double, so hundreds of frames of 1/30 s still end a tween on the frame it is due.
    double elapsed = 0;
    bool started = false;
    bool finished = false;
    std::function<void()> completeCallback;
    const void* targetKey = nullptr;
    std::weak_ptr<GameObject> objectTarget;
    std::weak_ptr<Component> componentTarget;
};

} // namespace engine
