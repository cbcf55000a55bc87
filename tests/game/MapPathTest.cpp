/*
 * Taps a road during a battle and checks three results together: whether the hero is sent, what
 * stays selected, and which events go out in which order. The fixture places a recording hero in
 * the level and listens to both menu events; each case then sets the selection and the hero's
 * target before tapping.
 */
#include "flow/level/MapPath.h"

#include "battle/heroes/Hero.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "tests/game/BattleFixture.h"
#include "tests/game/LevelAccess.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <optional>

namespace battle {
namespace {

using data::GameGlobalData;
using data::GameLogicEventConst;

// A hero that writes down where it was sent.
class SentHero final : public FakeHero {
public:
    // Only records the destination and does not move the hero, so one case's tap cannot shift the
    // hero for the next. The optional tells "not sent" apart from "sent to the origin".
    void moveToPos(engine::Vector3 position) override { sentTo = position; }
    std::optional<engine::Vector3> sentTo;
};

class MapPathTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle();
        road = engine::GameObject::create("road0")->addComponent<flow::MapPath>();
        hero = unit<SentHero>("hero");
        level->units().setHero(hero);
        frame();
        for (const std::string* name :
             {&GameLogicEventConst::showTowerMenu, &GameLogicEventConst::selectedHero}) {
            // The event name serves as the key, which keeps the two listeners of this fixture
            // distinct. Both append to one list, so the order between different events can be
            // compared too.
            library::EventCenter::addListener(
                *name, library::EventHandler::keyed(this, *name, [this](const std::string& event, std::any&) {
                    raised.push_back(event);
                }));
        }
    }
    void tap() {
        engine::PointerEventData data;
        // The height of 0.01 is deliberately off the ground: the hero is expected at height 0,
        // with x and z unchanged.
        data.worldPosition = {2, 0.01f, -1};
        road->OnPointerClick(data);
    }

    std::shared_ptr<flow::MapPath> road;
    std::shared_ptr<SentHero> hero;
    std::vector<std::string> raised;
};

TEST_F(MapPathTest, ATapSendsTheSelectedHeroUnlessItFights) {
    struct Case {
        const char* name;
        int selected;
        bool fighting;
        bool sent;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {"no hero selected: the menus close", -1, false, false, {GameLogicEventConst::showTowerMenu}},
        {"a selected hero goes to the tapped ground",
         1,
         false,
         true,
         {GameLogicEventConst::selectedHero, GameLogicEventConst::showTowerMenu}},
        {"a fighting hero stays, but is no longer selected",
         1,
         true,
         false,
         {GameLogicEventConst::selectedHero, GameLogicEventConst::showTowerMenu}},
    };
    // Held outside the loop so that the opponent lives through all the cases.
    const auto opponent = unit<FakeEnemy>("opponent");
    frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameGlobalData::SelectHeroId(c.selected);
        hero->target = c.fighting ? UnitRef<GameEntity>(opponent) : UnitRef<GameEntity>();
        hero->sentTo.reset();
        // Cleared after the selection is set, so that an event raised by the setup is not counted
        // as the tap's.
        raised.clear();
        tap();
        EXPECT_EQ(hero->sentTo.has_value(), c.sent);
        if (hero->sentTo) {
            EXPECT_TRUE(tests::VectorNear(*hero->sentTo, {2, 0, -1})) << "on the ground";
        }
        // Holds for all three cases: a tap leaves no hero selected, even when the fighting hero
        // was not sent.
        EXPECT_EQ(GameGlobalData::SelectHeroId(), -1);
        EXPECT_EQ(raised, c.raised);
    }
}

} // namespace
} // namespace battle
