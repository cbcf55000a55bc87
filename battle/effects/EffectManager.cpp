#include "battle/effects/EffectManager.h"

#include "battle/effects/IEffect.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace battle {

bool EffectManager::holds(const IEffect& effect) const {
    return effect.registry == this && effect.place < effectList.size() &&
           effectList[effect.place].get() == &effect;
}

void EffectManager::addEffect(const std::shared_ptr<IEffect>& effect) {
    if (!effect) {
        return;
    }
    if (holds(*effect)) {
        spdlog::warn("EffectManager.addEffect: the effect is registered already");
        return;
    }
    effect->registry = this;
    effect->place = effectList.size();
    effectList.push_back(effect);
}

void EffectManager::removeEffect(const std::shared_ptr<IEffect>& effect) {
    if (!effect) {
        return;
    }
    // Held here: `effect` may be the very place being emptied.
    const std::shared_ptr<IEffect> held = effect;
    if (holds(*held)) {
        effectList[held->place].reset();
        held->registry = nullptr;
        ++emptyPlaces;
        // Closed once they outnumber the effects, so a removal costs a constant share of it.
        if (passes == 0 && emptyPlaces > count()) {
            compact();
        }
    }
    held->Release();
}

void EffectManager::removeAll() {
    // Moved out first: a release may register or remove effects.
    const auto running = std::move(effectList);
    effectList.clear();
    emptyPlaces = 0;
    for (const auto& effect : running) {
        if (effect) {
            effect->registry = nullptr;
        }
    }
    for (const auto& effect : running) {
        if (effect) {
            effect->Release();
        }
    }
}

void EffectManager::OnFrameUpdate() {
    ++passes;
    // The length is read again before every entry, so an effect registered during the pass (by
    // a callback of one that finishes) is ticked in this same pass.
    for (std::size_t i = 0; i < effectList.size(); ++i) {
        const std::shared_ptr<IEffect> effect = effectList[i];
        if (!effect) {
            continue;
        }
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
    --passes;
    for (std::size_t i = 0; i < clearList.size(); ++i) {
        removeEffect(clearList[i]);
    }
    clearList.clear();
    if (passes == 0 && emptyPlaces > 0) {
        compact();
    }
}

void EffectManager::compact() {
    std::size_t to = 0;
    for (std::size_t from = 0; from < effectList.size(); ++from) {
        if (std::shared_ptr<IEffect>& effect = effectList[from]) {
            effect->place = to;
            if (to != from) {
                effectList[to] = std::move(effect);
            }
            ++to;
        }
    }
    effectList.resize(to);
    emptyPlaces = 0;
}

} // namespace battle
