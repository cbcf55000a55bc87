/*
 * Finds the first direct child named kBallName, keeps a weak handle to it and hides it before the
 * base Init runs.
 */
#include "battle/monsters/ShuGuaiMonster.h"

#include "engine/scene/GameObject.h"

namespace battle {

void ShuGuaiMonster::Init() {
    const auto& here = transform();
    for (std::size_t i = 0; i < here.childCount(); ++i) {
        if (auto child = here.childObject(i); child && child->name() == kBallName) {
            qiu = child;
            child->setActive(false);
            break;
        }
    }
    Enemy::Init();
}

} // namespace battle
