/*
 * Default screen transition as two coroutines: opening tweens the scale up from zero, while
 * closing just waits.
 */
#include "library/screens/UIEffectBase.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace library {

namespace {
constexpr float kOpenSeconds = 0.5f;
}

engine::Routine UIEffectBase::openEffect(std::shared_ptr<engine::GameObject> obj) {
    obj->transform().setLocalScale(engine::Vector3::zero());
    engine::Tween::Scale(obj, engine::Vector3::one(), kOpenSeconds);
    // The tween is not awaited itself; a wait of equal length marks its end.
    co_await engine::Wait::seconds(kOpenSeconds);
}

engine::Routine UIEffectBase::closeEffect(std::shared_ptr<engine::GameObject> /*obj*/) {
    co_await engine::Wait::nextFrame();
}

} // namespace library
