/*
 * Reaches objects of the open battle screen by path and keeps no reference between calls. A closed
 * screen, an unknown path and a destroyed object all give null from find, which setShown passes
 * over.
 */
#include "flow/level/BattleScreenObjects.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "library/screens/UIManager.h"

namespace flow {

std::shared_ptr<engine::GameObject> BattleScreenObjects::find(const std::string& path) {
    const auto screen = library::UIManager::getUI(kScreen);
    if (!screen || !screen->alive()) {
        return nullptr;
    }
    engine::Transform* found = screen->transform().find(path);
    if (found == nullptr || !found->gameObject().alive()) {
        return nullptr;
    }
    // The transform lookup yields a raw pointer; the caller gets shared ownership instead.
    return found->gameObject().shared_from_this();
}

void BattleScreenObjects::setShown(const std::string& path, bool shown) {
    if (const auto object = find(path)) {
        object->setActive(shown);
    }
}

int BattleScreenObjects::currentWaveNum() {
    const auto& level = GameControl::currentLevel;
    // The level pointer can be set while its object is already destroyed, hence both checks.
    return level && level->alive() ? level->waves().currentWaveNum() : 0;
}

} // namespace flow
