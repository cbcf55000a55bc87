/*
 * Looks up a child object once, then shows, hides or replays it on demand. find stores weak
 * references to the child and its animation and particle components, and start locks each one and
 * skips those that are gone. find has to run first: without a part, show and start do nothing.
 */
#include "battle/effects/EffectPart.h"

#include "battle/units/TemplateAnchor.h"
#include "engine/render/ParticleSystem.h"
#include "flow/SpriteAnimation.h"
#include "flow/UVAnimation.h"

namespace battle {
namespace {

template <class T>
std::vector<std::weak_ptr<T>> below(const engine::GameObject& object) {
    std::vector<std::weak_ptr<T>> found;
    for (const auto& component : object.getComponentsInChildren<T>(true)) {
        found.push_back(component);
    }
    return found;
}

} // namespace

// A repeated call replaces all four members, and a failed lookup empties the lists, so nothing of
// an earlier part stays behind.
void EffectPart::find(const engine::Component& owner, const std::string& path) {
    part = findBelow(owner, path);
    const auto held = part.lock();
    sheets = held ? below<flow::UVAnimation>(*held) : decltype(sheets){};
    flipBooks = held ? below<flow::SpriteAnimation>(*held) : decltype(flipBooks){};
    particles = held ? below<engine::ParticleSystem>(*held) : decltype(particles){};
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
    for (const auto& weak : sheets) {
        if (const auto sheet = weak.lock()) {
            sheet->play();
        }
    }
    for (const auto& weak : flipBooks) {
        if (const auto flipBook = weak.lock()) {
            // play() keeps a running flip-book where it is.
            flipBook->stop();
            flipBook->play();
        }
    }
    for (const auto& weak : particles) {
        if (const auto system = weak.lock()) {
            // Cleared as well as stopped, so that particles of the previous run do not linger in
            // the new one.
            system->stop();
            system->clear();
            system->play();
        }
    }
}

} // namespace battle
