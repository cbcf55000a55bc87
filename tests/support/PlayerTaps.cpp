/*
 * Finds the battle screen and turns a scripted tap into either a direct button click or a pointer
 * event built from a world position. The screen and the main camera are looked up afresh on each
 * call.
 */
#include "tests/support/PlayerTaps.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "library/screens/UIManager.h"
#include "library/screens/UIName.h"
#include "screens/battle/BattleMainUI.h"

namespace tests {

std::shared_ptr<screens::BattleMainUI> battleScreen() {
    const auto screen = library::UIManager::getUI(library::UIName::battlemainui);
    return screen ? screen->getComponent<screens::BattleMainUI>() : nullptr;
}

void press(const std::shared_ptr<engine::Button>& button) {
    // The click is raised directly, without a pointer event, so the visibility and usability
    // checks have to be made here.
    if (button && button->gameObject().activeInHierarchy() && button->IsInteractable()) {
        button->onClick.invoke();
    }
}

engine::PointerEventData pointerAt(engine::Vector3 world) {
    engine::PointerEventData data;
    // With no main camera, `position` keeps its default and just the world point is filled in.
    if (const auto camera = engine::Camera::main()) {
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        data.position = {p.x, p.y};
    }
    data.worldPosition = world;
    return data;
}

bool sameGround(engine::Vector3 a, engine::Vector3 b) {
    // Height is ignored and the comparison is exact: (1, 0, 2) and (1, 5, 2) match, while an x of
    // 1.001 does not.
    return a.x == b.x && a.z == b.z;
}

} // namespace tests
