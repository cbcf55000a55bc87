#include "battle/effects/EffectPart.h"

#include "battle/units/TemplateAnchor.h"
#include "engine/render/ParticleSystem.h"

namespace battle {

void EffectPart::find(const engine::Component& owner, const std::string& path) {
    part = findBelow(owner, path);
}

bool EffectPart::shown() const {
    const auto held = part.lock();
    return held && held->activeSelf();
}

void EffectPart::show(bool shown) {
    if (const auto held = part.lock()) {
        held->setActive(shown);
    }
}

void EffectPart::start() {
    const auto held = part.lock();
    if (!held) {
        return;
    }
    held->setActive(true);
    for (const auto& particles : held->getComponentsInChildren<engine::ParticleSystem>()) {
        particles->stop();
        particles->clear();
        particles->play();
    }
}

} // namespace battle
