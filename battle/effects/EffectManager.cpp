#include "battle/effects/EffectManager.h"

#include "battle/effects/IEffect.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace battle {

bool EffectManager::contains(const std::shared_ptr<IEffect>& effect) const {
    return std::find(effectList.begin(), effectList.end(), effect) != effectList.end();
}

void EffectManager::addEffect(const std::shared_ptr<IEffect>& effect) {
    if (!effect) {
        return;
    }
    if (contains(effect)) {
        spdlog::warn("EffectManager.addEffect: the effect is registered already");
        return;
    }
    effectList.push_back(effect);
}

void EffectManager::removeEffect(const std::shared_ptr<IEffect>& effect) {
    if (!effect) {
        return;
    }
    if (const auto it = std::find(effectList.begin(), effectList.end(), effect); it != effectList.end()) {
        effectList.erase(it);
    }
    effect->Release();
}

void EffectManager::removeAll() {
    // Moved out first: a release may register or remove effects.
    const auto running = std::move(effectList);
    effectList.clear();
    for (const auto& effect : running) {
        if (effect) {
            effect->Release();
        }
    }
}

void EffectManager::OnFrameUpdate() {
    // The length is read again before every entry, so an effect registered during the pass (by
    // a callback of one that finishes) is ticked in this same pass.
    for (std::size_t i = 0; i < effectList.size(); ++i) {
        const std::shared_ptr<IEffect> effect = effectList[i];
        try {
            effect->OnFrameUpdate();
            if (effect->GetIsOver()) {
                clearList.push_back(effect);
            }
        } catch (const std::exception& e) {
            spdlog::error("EffectManager: an effect failed its step and is released: {}", e.what());
            clearList.push_back(effect);
        }
    }
    for (std::size_t i = 0; i < clearList.size(); ++i) {
        const std::shared_ptr<IEffect> effect = clearList[i];
        removeEffect(effect);
    }
    clearList.clear();
}

} // namespace battle
