/*
 * Runs one looping tween on the hand's anchored position and keeps it in _t, so that it can be
 * killed when the hand is disabled, destroyed or played again.
 */
#include "screens/battle/Finger.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace screens {
namespace {

constexpr engine::Vector2 kSlideEnd{300, 300};

} // namespace

void Finger::play() {
    // Ends a tween still running from an earlier play; otherwise two would write the same
    // position.
    stop();
    const auto rect = getComponent<engine::RectTransform>();
    if (!rect) {
        return;
    }
    // Held weakly, so the completion callback does not keep the hand alive and can tell when it is
    // already gone.
    const std::weak_ptr<engine::GameObject> self = gameObjectPtr();
    _t = engine::Tween::To([rect] { return rect->anchoredPosition(); },
                           [rect](engine::Vector2 v) { rect->setAnchoredPosition(v); }, kSlideEnd,
                           kSlideSeconds)
             ->setLoops(kSlides, engine::LoopType::Restart)
             ->setTarget(std::static_pointer_cast<engine::Component>(rect))
             ->onComplete([self] {
                 if (const auto hand = self.lock(); hand && hand->alive()) {
                     engine::GameObject::destroy(hand);
                 }
             });
}

void Finger::OnPointerDown(engine::PointerEventData& /*data*/) {
    engine::GameObject::destroy(gameObjectPtr());
}

void Finger::stop() {
    if (_t) {
        _t->kill();
        _t.reset();
    }
}

} // namespace screens
