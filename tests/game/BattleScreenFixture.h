#pragma once

#include "battle/towers/TowerHolder.h"
#include "battle/towers/TowerTrade.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameControl.h"
#include "library/screens/UIManager.h"
#include "screens/PromptUI.h"
#include "screens/TooltipItem.h"
#include "screens/battle/BattleMainUI.h"
#include "screens/battle/SelectEntityInfo.h"
#include "screens/battle/TowerListUI.h"
#include "screens/battle/TowerUpgraderUI.h"
#include "screens/battle/YinYangWuXingUI.h"
#include "tests/game/LevelAccess.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/ShownToasts.h"
#include "tests/game/TowerFixture.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace screens {

// A running battle with the game's own battle screen over it: the shipped tower, screen and
// tip templates and the generated atlases, a canvas of 1280 x 720 and a main camera looking
// straight down at the origin (720 pixels show 10.8 world units), tower rows for the five
// lines and the labels the menus use.
class BattleScreenFixture : public battle::TowerFixture {
protected:
    static constexpr int kWater = 10031;
    static constexpr int kWater2 = 10032;
    static constexpr int kEarth = 10051;
    static constexpr int kEarth2 = 10052;

    void SetUp() override {
        TowerFixture::SetUp();
        // The labels below are in Chinese and English; the device language picks Chinese.
        setenv("LANGUAGE", "zh_CN", 1);
        engine::TweenManager::reset();
        addTowerRow(kWater, 1, 7, 11, 1.1f, 2.8f, 80, 3);
        addTowerRow(kWater2, 2, 14, 20, 1.1f, 3.0f, 120, 3);
        for (int id = 10033; id <= 10035; ++id) {
            addTowerRow(id, 3, 24, 32, 1.0f, 3.2f, 170, 3);
        }
        addTowerRow(kEarth, 1, 0, 0, 10, 2.5f, 80, 5);
        addTowerRow(kEarth2, 2, 0, 0, 9, 2.6f, 120, 5);
        for (int id = 10053; id <= 10055; ++id) {
            addTowerRow(id, 3, 0, 0, 8, 2.8f, 170, 5);
        }
        addLabel("map_lable1", "金币不足");
        addLabel("towerName_10011", "光塔");
        addLabel("tipui_title", "新怪物");

        auto entries = tests::shippedEntries({"tower", "soldier"});
        entries[battle::TowerHolder::kPrefabPath] =
            tests::BundleFolder::bytes(R"({"name": "towerHolder", "components": [{"type": "TowerHolder"}]})");
        entries.merge(tests::screenTemplates(
            {"battlemainui", "wavestartbtn", "newtipitem", "tipui", "promptui", "activeskillitem"}));
        bundles.add("battle", entries);
        bundles.install();

        engine::Canvas::setScreenSize({1280, 720});
        engine::GameObject::create("Canvas")->addComponent<engine::Canvas>();
        auto eye = engine::GameObject::create("Main Camera");
        eye->setTag(engine::Camera::kMainCameraTag);
        eye->transform().setPosition({0, 10, 0});
        eye->transform().setEulerAngles({90, 0, 0});
        eye->addComponent<engine::Camera>()->orthographicSize = 5.4f;
        tests::startScreens();
    }
    void TearDown() override {
        scene.clear();
        tests::stopScreens();
        engine::TweenManager::reset();
        TowerFixture::TearDown();
    }

    // The battle, its screen, and a frame so the screen has started.
    void openBattle() {
        startBattle();
        // Every tower level is allowed unless a test limits it.
        tests::setTowerLimits(*level, 3, level->map().limitTowerIDs());
        view = flow::GameControl::openScreen("battlemainui")->getComponent<BattleMainUI>();
        frame();
    }

    // A free site at `position`, tapped as the player does.
    std::shared_ptr<battle::TowerHolder> tapSite(engine::Vector3 position) {
        auto object = engine::GameObject::create("towerHolder");
        object->transform().setPosition(position);
        auto site = object->addComponent<battle::TowerHolder>();
        site->currentLevel = level;
        level->map().addTowerHolder(site);
        engine::PointerEventData tap;
        site->OnPointerClick(tap);
        return site;
    }
    // A tower of row `id` built by the trade on a new site at `position`, its set-up run.
    std::shared_ptr<battle::Tower> builtTower(int id, engine::Vector3 position = {}) {
        tapSite(position);
        const int gold = level->economy().gold();
        tests::setGold(*level, 10000);
        auto made = battle::TowerTrade::buy(level, row(id));
        tests::setGold(*level, gold);
        frame();
        return made;
    }
    // A tap on a tower, as its pointer handlers take it.
    static void tapTower(battle::Tower& t) {
        engine::PointerEventData press;
        t.OnPointerDown(press);
        t.OnPointerUp(press);
    }
    static void press(const std::shared_ptr<engine::Button>& button) {
        ASSERT_TRUE(button);
        if (button->IsInteractable()) {
            button->onClick.invoke();
        }
    }
    static bool shown(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }
    static bool shown(const std::shared_ptr<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    static const ConfigProtobuf::TowerConfig& row(int id) {
        return data::GameGlobalData::pbData()->GetTowerConfig(id);
    }
    // Every toast standing on the screen now, the element indicator's greeting too.
    // The toasts standing on the screen now, but the element indicator's greeting.
    static std::vector<std::string> toasts() {
        std::vector<std::string> texts = tests::shownToasts();
        std::erase(texts, YinYangWuXingUI::greeting());
        return texts;
    }

    ConfigProtobuf::MonsterConfig& addMonsterRow(int id) {
        auto* entry = configs.add_monsterconfigs();
        entry->set_key(id);
        auto& row = *entry->mutable_value();
        row.set_id(id);
        return row;
    }
    using ProgressFixture::addLabel;
    void addLabel(const std::string& key, const std::string& zh) { addLabel(key, zh, key + " in English"); }

    std::shared_ptr<BattleMainUI> view;
    tests::BundleFolder bundles;
};

} // namespace screens
