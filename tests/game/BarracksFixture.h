#pragma once

#include "battle/soldiers/Soldier.h"
#include "battle/towers/TuTower.h"
#include "flow/GameControl.h"
#include "tests/game/BattleMapFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/game/ShippedContent.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace battle {

// A battle on a straight road from (-4, 0) to (4, 0) over the game's own tower, soldier, flag,
// monster and effect templates, with the barracks rows: 10051 (a squad every 30 steps, range
// 2.5), 10052 and the three halls 10053 to 10055. Its only wave never comes. Logic steps are counted in
// `steps`.
class BarracksFixture : public BattleMapFixture {
protected:
    static constexpr int kBarracks = 10051;
    static constexpr int kBarracks2 = 10052;
    static constexpr int kBarbarian = 10053;
    static constexpr int kPaladin = 10054;
    static constexpr int kMage = 10055;
    static constexpr int kSendSteps = 30;

    void SetUp() override {
        BattleMapFixture::SetUp();
        bundles.add("tower", tests::contentEntries("tower"));
        bundles.add("soldier", tests::contentEntries("soldier"));
        tests::BundleFolder::Entries images;
        const std::filesystem::path generated = TALLOWFEN_GENERATED_IMAGES;
        for (const char* atlas : {"soldierIconAtlas", "towerIconAtlas"}) {
            for (const char* extension : {".asset", ".png"}) {
                images[tests::resourcePath(std::string("image/") + atlas + extension)] =
                    tests::fileBytes(generated / (std::string(atlas) + extension));
            }
        }
        bundles.add("unitimages", images);
        bundles.install();
        addBarracksRow(kBarracks, 1, 1.0f, 2.5f, 80);
        addBarracksRow(kBarracks2, 2, 0.9f, 2.6f, 120);
        addBarracksRow(kBarbarian, 3, 0.8f, 2.8f, 170);
        addBarracksRow(kPaladin, 3, 0.8f, 2.8f, 180);
        addBarracksRow(kMage, 3, 0.8f, 2.8f, 180);
        straightRoad(testMap(), -4, 4);
        testMap().mutable_waves()->add_data()->set_delay(std::numeric_limits<int>::max());
    }

    void addBarracksRow(int id, int lv, float interval, float range, int cost) {
        auto* entry = configs.add_towerconfigs();
        entry->set_key(id);
        auto& row = *entry->mutable_value();
        row.set_id(id);
        row.set_level(lv);
        row.set_attackinterval(interval);
        row.set_attackrange(range);
        row.set_costgold(cost);
        row.set_wuxing(5);
    }

    // The tower of row `id` from its shipped template at `position`, joined to the level (which
    // sets it up).
    template <class T = TuTower>
    std::shared_ptr<T> barracks(int id = kBarracks, engine::Vector3 position = {0, 0, 1.5f}) {
        const auto made = std::dynamic_pointer_cast<T>(flow::GameControl::CreateTower("tower", id));
        EXPECT_TRUE(made) << id;
        if (!made) {
            return nullptr;
        }
        made->id = id;
        made->currentLevel = level;
        made->transform().setPosition(position);
        level->AddTower(made);
        return made;
    }
    // A monster of the game's template standing at `position`: without a road to walk it
    // waits there until a soldier engages it. `walking` gives it the test road.
    std::shared_ptr<Enemy> monster(engine::Vector3 position, bool walking = false) {
        auto e = flow::GameControl::CreatePrefab<Enemy>("monster", kMonsterPath);
        EXPECT_TRUE(e);
        if (!e) {
            return nullptr;
        }
        e->id = kMonsterRow;
        e->currentLevel = level;
        e->transform().setPosition(position);
        if (walking) {
            e->mgcY = 1;
            e->setWaypointPath(level->sharedGraph());
        }
        level->AddEnemy(e);
        return e;
    }
    // A soldier of the template `file` (under the soldier folder) at `position`, joined.
    template <class T = Soldier>
    std::shared_ptr<T> soldier(const std::string& file, engine::Vector3 position) {
        auto s = flow::GameControl::CreatePrefab<T>("soldier", TuTower::kSoldierFolder + file);
        EXPECT_TRUE(s) << file;
        if (!s) {
            return nullptr;
        }
        s->currentLevel = level;
        s->transform().setPosition(position);
        level->AddSolider(s);
        return s;
    }
    // Logic steps in the controller's order, counted.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ++steps;
            logicStep();
        }
    }
    // Steps one at a time, recording in `launches` each step on which more effects run after
    // the step than before it.
    void stepWatchingEffects(int count) {
        for (int i = 0; i < count; ++i) {
            const std::size_t before = effects().count();
            step();
            if (effects().count() > before) {
                launches.push_back(steps);
            }
        }
    }
    std::vector<std::shared_ptr<Soldier>> livingSquad(const TuTower& tower) const {
        std::vector<std::shared_ptr<Soldier>> living;
        for (const auto& member : tower.Soldiers) {
            if (const auto s = member.live()) {
                living.push_back(s);
            }
        }
        return living;
    }
    static engine::Vector3 ground(const engine::Vector3& p) { return {p.x, 0, p.z}; }

    int steps = 0;
    std::vector<int> launches;
};

} // namespace battle
