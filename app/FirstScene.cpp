#include "app/FirstScene.h"

#include "editor/EditorTypes.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "flow/Main.h"
#include "flow/ScenePart.h"

namespace app {

void buildFirstScene() {
    editor::EditorTypes::registerAll();
    engine::GameObject::create("Main")->addComponent<flow::Main>()->isWatchFocus = true;

    auto canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();

    auto camera = engine::GameObject::create("Main Camera");
    camera->setTag(engine::Camera::kMainCameraTag);
    camera->transform().setPosition({0, 10, 0});
    camera->transform().setEulerAngles({90, 0, 0});
    camera->addComponent<engine::Camera>();
    // Taps that no screen widget takes reach the world: the level buttons, later the battlefield.
    camera->addComponent<engine::PhysicsRaycaster>();

    // The world map of levels lies on the ground under the camera, behind the menu hub.
    engine::GameObject::create("WorldMap")->addComponent<flow::ScenePart>()->path =
        "assets/gamelogic/res/prefab/map/worldmap.prefab";
}

} // namespace app
