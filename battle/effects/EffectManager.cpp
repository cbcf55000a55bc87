#include "battle/effects/EffectManager.h"

#include "battle/effects/IEffect.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace battle {

std::vector<std::shared_ptr<IEffect>>& EffectManager::effectList() {
    static std::vector<std::shared_ptr<IEffect>> list;
    return list;
}

std::vector<std::shared_ptr<IEffect>>& EffectManager::clearList() {
    static std::vector<std::shared_ptr<IEffect>> list;
    return list;
}

bool EffectManager::contains(const std::shared_ptr<IEffect>& effect) {
    const auto& list = effectList();
    return std::find(list.begin(), list.end(), effect) != list.end();
}

void EffectManager::addEffect(const std::shared_ptr<IEffect>& effect) {
    if (!effect) {
        return;
    }
    if (contains(effect)) {
        spdlog::warn("EffectManager.addEffect: the effect is registered already");
        return;
    }
    effectList().push_back(effect);
}

void EffectManager::removeEffect(const std::shared_ptr<IEffect>& effect) {
    if (!effect) {
        return;
    }
    auto& list = effectList();
    if (const auto it = std::find(list.begin(), list.end(), effect); it != list.end()) {
        list.erase(it);
    }
    effect->Release();
}

void EffectManager::removeAll() {
    // A copy: a release may register or remove effects.
    const auto running = std::move(effectList());
    effectList().clear();
    for (const auto& effect : running) {
        if (effect) {
            effect->Release();
        }
    }
}

void EffectManager::OnFrameUpdate() {
    auto& list = effectList();
    auto& over = clearList();
    // The length is read again before every entry, so an effect registered during the pass (by
    // a callback of one that finishes) is ticked in this same pass.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<IEffect> effect = list[i];
        try {
            effect->OnFrameUpdate();
            if (effect->GetIsOver()) {
                over.push_back(effect);
            }
        } catch (const std::exception& e) {
            spdlog::error("EffectManager: an effect failed its step and is released: {}", e.what());
            over.push_back(effect);
        }
    }
    for (std::size_t i = 0; i < over.size(); ++i) {
        const std::shared_ptr<IEffect> effect = over[i];
        removeEffect(effect);
    }
    over.clear();
}

void EffectManager::reset() {
    effectList().clear();
    clearList().clear();
}

} // namespace battle
