/*
 * Takes effect objects out of the pool, starts them and puts them back. takeObject supplies a
 * placed, active object, launch plays the effect and hands it to the battle's list, and giveBack
 * or release returns the object under the same path it was taken by.
 */
#include "battle/effects/EffectLauncher.h"

#include "battle/BattleContext.h"
#include "battle/effects/IEffect.h"
#include "library/pools/EffectPool.h"

#include <spdlog/spdlog.h>

namespace battle {

std::shared_ptr<engine::GameObject> EffectLauncher::takeObject(const std::string& path,
                                                               engine::Vector3 position) {
    std::shared_ptr<engine::GameObject> object;
    try {
        object = library::EffectPool::getEffect(path);
    } catch (const std::exception& e) {
        // A failed load is logged and becomes a null result, so callers have to check for null.
        spdlog::error("effect \"{}\": {}", path, e.what());
        return nullptr;
    }
    if (!object) {
        return nullptr;
    }
    object->setActive(true);
    object->transform().setPosition(position);
    return object;
}

void EffectLauncher::logMissing(const std::string& path, const char* kind) {
    spdlog::error("effect \"{}\" has no component {}", path, kind);
}

void EffectLauncher::launch(const std::shared_ptr<IEffect>& effect, BattleContext& battle) {
    if (!effect) {
        return;
    }
    // Played first, so the effect is already set up when the battle's list receives it.
    effect->Play();
    battle.effects().addEffect(effect);
}

void EffectLauncher::giveBack(const std::string& path, const std::shared_ptr<engine::GameObject>& object) {
    if (!object) {
        return;
    }
    // Switched off before pooling; takeObject switches it on again.
    object->setActive(false);
    library::EffectPool::release(path, object);
}

bool EffectLauncher::release(const std::string& path, const std::shared_ptr<engine::GameObject>& object,
                             bool disposed) {
    // The result tells the caller whether the object was handed back; EffectGoldCoin clears isRun
    // only on true.
    if (disposed) {
        spdlog::info("dispose:{}", path);
        return false;
    }
    giveBack(path, object);
    return true;
}

} // namespace battle
