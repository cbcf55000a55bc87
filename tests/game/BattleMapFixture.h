#pragma once

#include "battle/monsters/Enemy.h"
#include "engine/render/Camera.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "flow/level/LevelTypes.h"
#include "library/events/EventCenter.h"
#include "library/pools/EffectPool.h"
#include "screens/ScreenTypes.h"
#include "tests/game/BattleFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/game/ShippedContent.h"
#include "tests/support/BundleFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace battle {

// A battle over the game's own templates (level, ground, roads, tower sites, decorations,
// monsters, effects, bar) and generated pictures, with a top-down main camera as the game sets
// it. Tests add their own map to `maps` and make the level with `buildMap`.
class BattleMapFixture : public BattleFixture {
protected:
    static constexpr int kMonsterRow = 1001;
    static constexpr int kTestMap = 7;
    static constexpr const char* kMonsterPath = "assets/gamelogic/res/prefab/monster/1001.prefab";
    static constexpr const char* kHeroPath = "assets/gamelogic/res/prefab/hero/test.prefab";

    void SetUp() override {
        BattleFixture::SetUp();
        screens::ScreenTypes::registerAll();
        registerBattleTypes();
        addUnitType<UnitBaseHero>("Hero");
        flow::LevelTypes::registerAll();
        for (const char* bundle : {"map", "monster", "mappart", "effect", "battle"}) {
            bundles.add(bundle, tests::contentEntries(bundle));
        }
        bundles.add("image", generatedImages());
        bundles.add("hero", {{kHeroPath, tests::BundleFolder::bytes(R"({"name": "hero", "components": [
            {"type": "EmptyUnitAnimation"}, {"type": "Hero"}]})")}});
        bundles.install();
        for (auto& hero : *configs.mutable_heroconfigs()) {
            hero.mutable_value()->set_prefabpath(kHeroPath);
        }
        library::EffectPool::setTemplateSource(&flow::GameControl::instantiate);
        addMonster(kMonsterRow, 60, 1.5f);
        for (const char* key : {"shu", "mofazhu", "fuzhuta"}) {
            auto* part = configs.add_mappartconfigs();
            part->set_key(key);
            part->mutable_value()->set_key(key);
            part->mutable_value()->set_path(std::string("assets/gamelogic/res/prefab/mappart/") + key +
                                            ".prefab");
        }
        auto camera = engine::GameObject::create("Main Camera");
        camera->setTag(engine::Camera::kMainCameraTag);
        camera->transform().setPosition({0, 10, 0});
        camera->transform().setEulerAngles({90, 0, 0});
        camera->addComponent<engine::Camera>()->orthographicSize = 5.4f;
    }

    // A monster row of the test: its template is the game's first monster's.
    ConfigProtobuf::MonsterConfig& addMonster(int id, int hp, float speed) {
        auto* entry = configs.add_monsterconfigs();
        entry->set_key(id);
        auto& row = *entry->mutable_value();
        row.set_id(id);
        row.set_hp(hp);
        row.set_speed(speed);
        row.set_wuxing(3);
        row.set_gold(6);
        row.set_costlife(1);
        row.set_minattack(4);
        row.set_maxattack(6);
        row.set_attackinterval(30);
        row.set_attackframe(15);
        row.set_prefabpath(kMonsterPath);
        return row;
    }

    // The map kTestMap, to fill in before buildMap.
    ConfigProtobuf::MapData& testMap() {
        for (auto& entry : *maps.mutable_data()) {
            if (entry.value().id() == kTestMap) {
                return *entry.mutable_value();
            }
        }
        auto* entry = maps.add_data();
        entry->set_key(kTestMap);
        entry->mutable_value()->set_id(kTestMap);
        entry->mutable_value()->set_life(20);
        return *entry->mutable_value();
    }

    // A straight road from (x0, 0) to (x1, 0) on the map: its curve, three lanes and a graph of
    // one node a unit, entered at the first.
    static void straightRoad(ConfigProtobuf::MapData& map, float x0, float x1) {
        auto& road = *map.add_road();
        for (const float x : {x0, (x0 + x1) / 2, x1}) {
            auto* p = road.add_curve();
            p->set_x(x);
        }
        for (const float side : {0.3f, 0.0f, -0.3f}) {
            auto& lane = *road.add_waypoints();
            for (const float x : {x0, (x0 + x1) / 2, x1}) {
                auto* p = lane.add_points();
                p->set_x(x);
                p->set_y(side);
            }
        }
        auto& graph = *map.mutable_graph();
        const int first = graph.nodes_size();
        const int count = static_cast<int>(std::abs(x1 - x0)) + 1;
        for (int i = 0; i < count; ++i) {
            auto& node = *graph.add_nodes();
            node.mutable_point()->set_x(x0 + (x1 > x0 ? 1.0f : -1.0f) * static_cast<float>(i));
            if (i + 1 < count) {
                node.add_childnodes(first + i + 1);
            }
            if (i > 0) {
                node.add_parentnodes(first + i - 1);
            }
        }
        *graph.add_roots() = graph.nodes(first);
    }

    // Registers the store and makes the level of kTestMap from the game's level template, as the
    // controller does; the level's creation hooks run, its start waits for the next frame.
    std::shared_ptr<flow::Level> buildMap() {
        start();
        auto made = flow::GameControl::loadMap("map1");
        EXPECT_TRUE(made);
        if (!made) {
            return nullptr;
        }
        flow::GameControl::currentLevel = made;
        made->setId(kTestMap);
        made->Init();
        level = made;
        return made;
    }

    // Names of the events raised of `names`, in order, while the fixture lives.
    void record(std::initializer_list<const std::string*> names) {
        for (const std::string* name : names) {
            library::EventCenter::addListener(
                *name, library::EventHandler::keyed(this, *name, [this](const std::string& event, std::any&) {
                    raised.push_back(event);
                }));
        }
    }

    tests::BundleFolder bundles;
    std::vector<std::string> raised;

private:
    static tests::BundleFolder::Entries generatedImages() {
        tests::BundleFolder::Entries entries;
        const std::filesystem::path images = TALLOWFEN_GENERATED_IMAGES;
        for (const char* atlas : {"battleAtlas", "monsterIconAtlas", "mapPartAtlas", "effectAtlas"}) {
            for (const char* extension : {".asset", ".png"}) {
                entries[tests::resourcePath(std::string("image/") + atlas + extension)] =
                    tests::fileBytes(images / (std::string(atlas) + extension));
            }
        }
        for (const char* texture : {"ground.png", "road.png"}) {
            entries[std::string("assets/gamelogic/res/image/texture/") + texture] =
                tests::fileBytes(images / "texture" / texture);
        }
        return entries;
    }
};

} // namespace battle
