#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "flow/CameraControl.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "flow/level/WorldMapTypes.h"
#include "library/screens/UIManager.h"
#include "screens/ScreenTypes.h"
#include "tests/data/ProgressFixture.h"
#include "tests/game/ShippedContent.h"
#include "tests/support/BundleFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace flow {

// A level that counts its logic steps.
class CountingLevel final : public Level {
public:
    void OnFrameUpdate() override { ++steps; }
    int steps = 0;
};

// The game's screens from their real templates, a test level template "map1", a small
// configuration store with labels in two languages, a canvas and a main camera with camera
// control; frames stepped like the headless driver.
class GameFixture : public data::ProgressFixture {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;
    static inline const std::string kLevelPath = "assets/gamelogic/res/prefab/map/towermap/map1.prefab";

    void SetUp() override {
        ProgressFixture::SetUp();
        // The device language picks the labels: Chinese first, English after a switch.
        setenv("LANGUAGE", "zh_CN", 1);
        engine::Time::reset();
        engine::TweenManager::reset();
        GameControl::reset();
        // The maps below are bare stand-ins that only carry a level's screens.
        GameControl::checkPlayableMaps = false;
        addLabel("messageBoxTitle", "提示", "Notice");
        addLabel("messageBoxBtn", "确定", "OK");
        addLabel("adsui_lable7", "广告未加载", "The advert is not ready");
        addLabel("restartGameText", "重新开始", "Restart");
        addLabel("backMenu", "菜单", "Menu");
        addLabel("setui_lable1", "设置", "Settings");
        addLabel("seMenuUI_label1", "继续", "Continue");
        addLabel("gameOverUI_win", "胜利", "Victory");
        addLabel("gameOverUI_lose", "失败", "Defeat");
        addLabel("level", "第{0}关", "Level {0}");
        for (int i = 1; i <= 6; ++i) {
            addLabel("mainUI_Btn" + std::to_string(i) + "Name", "按钮" + std::to_string(i),
                     "Button " + std::to_string(i));
        }
        screens::ScreenTypes::registerAll();
        WorldMapTypes::registerAll();
        engine::ComponentRegistry::add<CountingLevel>("CountingLevel");
        engine::ComponentRegistry::add<CameraControl>("CameraControl");
        bundles.add("ui", templates());
        bundles.install();
        engine::GameObject::create("Canvas")->addComponent<engine::Canvas>();
        auto cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->setTag(engine::Camera::kMainCameraTag);
        camera = cameraObject->addComponent<engine::Camera>();
        control = cameraObject->addComponent<CameraControl>();
        tests::startScreens();
    }
    void TearDown() override {
        scene.clear();
        tests::stopScreens();
        engine::TweenManager::reset();
        GameControl::reset();
        engine::Time::reset();
        ProgressFixture::TearDown();
    }

    // The store and a started controller.
    void startGame() {
        start();
        GameControl::Start();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            loop.frame(kFrame);
        }
    }
    // One rendered frame of `seconds` reaching the controller, as the start-up object pumps it.
    void pump(float seconds) {
        engine::Time::beginFrame(seconds);
        GameControl::OnFrameUpdate();
    }

    // The game's own screen and world-map templates, and a level template of CountingLevel.
    static tests::BundleFolder::Entries templates() {
        auto entries =
            tests::screenTemplates({"mainui", "messagebox", "promptui", "battlemainui", "wavestartbtn",
                                    "newtipitem", "tipui", "gameoverui", "setmenuui", "activeskillitem"});
        // Resource paths are lower case in the bundles, as the packer writes them.
        for (const auto& [resource, file] :
             {std::pair{"worldmap", "worldmap"}, std::pair{"levelbtn", "levelBtn"}}) {
            entries["assets/gamelogic/res/prefab/map/" + std::string(resource) + ".prefab"] =
                tests::fileBytes(std::string(TALLOWFEN_MAP_TEMPLATES) + "/" + file + ".prefab");
        }
        entries[kLevelPath] =
            tests::BundleFolder::bytes(R"({"name": "level", "components": [{"type": "CountingLevel"}]})");
        return entries;
    }

    engine::Scene scene;
    engine::MainLoop loop{scene, nullptr};
    tests::BundleFolder bundles;
    std::shared_ptr<engine::Camera> camera;
    std::shared_ptr<CameraControl> control;
};

} // namespace flow
