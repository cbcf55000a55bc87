#include "app/FirstScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "flow/Main.h"

namespace app {

void buildFirstScene() {
    engine::GameObject::create("Main")->addComponent<flow::Main>()->isWatchFocus = true;

    auto canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();

    auto camera = engine::GameObject::create("Main Camera");
    camera->setTag(engine::Camera::kMainCameraTag);
    camera->transform().setPosition({0, 10, 0});
    camera->transform().setEulerAngles({90, 0, 0});
    camera->addComponent<engine::Camera>();
}

} // namespace app
