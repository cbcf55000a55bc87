/*
 * Finds the attack flip-book once, in awake, and holds it weakly, so playAttack does nothing when
 * the book is absent or gone.
 */
#include "battle/units/TowerUnitAnimation.h"

#include "battle/units/TemplateAnchor.h"
#include "engine/scene/GameObject.h"

namespace battle {

std::weak_ptr<flow::MeshAnimation> flipBookAt(const engine::Component& owner, const std::string& path) {
    if (const auto object = findBelow(owner, path).lock()) {
        return object->getComponent<flow::MeshAnimation>();
    }
    return {};
}

void TowerUnitAnimation::awake() {
    // The base awake is not called, so _animator stays null and the inherited step does nothing.
    attackMA = flipBookAt(*this, attackMAPath);
}

void TowerUnitAnimation::playAttack() {
    if (const auto book = attackMA.lock()) {
        book->play();
    }
}

} // namespace battle
