/*
 * Fields two heroes in turn on the test map, puts a monster three units from the hero's start and
 * steps the battle until the monster loses hit points. SetUp changes the configs and the map
 * first, because buildMap in the test body works from them. The chosen id travels through
 * GameGlobalData::ToBattleHeroId, so it is set before the map is built.
 */
#include "battle/heroes/Hero.h"
#include "data/GameGlobalData.h"
#include "tests/game/BattleMapFixture.h"
#include "tests/game/ShippedContent.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

// The shipped hero templates on a map with a road, as the level fields them.
class HeroOnTheRoadTest : public BattleMapFixture {
protected:
    void SetUp() override {
        BattleMapFixture::SetUp();
        bundles.add("hero", tests::contentEntries("hero"));
        bundles.install();
        for (auto& hero : *configs.mutable_heroconfigs()) {
            hero.mutable_value()->set_prefabpath("assets/gamelogic/res/prefab/hero/hero" +
                                                 std::to_string(hero.key()) + ".prefab");
            hero.mutable_value()->set_basemultiple(1.0f);
        }
        // The metal talent as shipped: it strengthens metal towers and strikes nothing.
        for (auto& skill : *configs.mutable_skillconfigs()) {
            if (skill.key() == 1008) {
                skill.mutable_value()->set_findtargettype(1);
                skill.mutable_value()->set_findtargetcount(10);
                skill.mutable_value()->set_minattack(0);
                skill.mutable_value()->set_maxattack(0);
            }
        }
        // The lane is five points one unit apart along x, from 0 to 4.
        auto& lane = *testMap().add_road()->add_waypoints();
        for (int i = 0; i < 5; ++i) {
            lane.add_points()->set_x(static_cast<float>(i));
        }
        // The delay is the largest int, so this wave sends nothing during the few hundred steps of
        // the test.
        testMap().mutable_waves()->add_data()->set_delay(std::numeric_limits<int>::max());
    }
};

TEST_F(HeroOnTheRoadTest, EachFieldedHeroFindsAMonsterNearItsStartAndFightsIt) {
    for (const int id : {kHeroA, kHeroB}) {
        SCOPED_TRACE(id);
        data::GameGlobalData::ToBattleHeroId = id;
        buildMap();
        const auto hero = level->getBattleHero();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->id, id);
        auto m = unit<FakeEnemy>("monster", hero->transform().position() + engine::Vector3{3, 0, 0});
        m->maxHp = 5000;
        m->setHp(5000);
        level->AddEnemy(m);
        frame();
        // Stops at the first lost hit point; the limit of 300 steps makes a hero that never
        // attacks fail the checks below instead of looping forever.
        for (int step = 0; step < 300 && m->hp() == 5000; ++step) {
            logicStep();
        }
        EXPECT_TRUE(hero->target.refersTo(m));
        EXPECT_LT(m->hp(), 5000);
        EXPECT_FALSE(hero->isDead);
        // Both ids run in one test, so the old level goes, and a frame passes, before the data is
        // reset for the next buildMap.
        engine::GameObject::destroy(level->gameObjectPtr());
        frame();
        data::DataManager::reset();
    }
}

} // namespace
} // namespace battle
