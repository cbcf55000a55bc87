/*
 * Builds the shipped monster templates one by one on a straight test road and checks that what
 * comes out matches its data row. The fixture fills the monster table and the map first, then
 * builds the map; make() turns an id into an enemy that has joined the level and lived through one
 * frame. The tests compare its class with the one the component registry makes, look for child
 * parts and animations, and follow a cast and a death.
 */
#include "battle/monsters/FeiXingQiuMonster.h"
#include "battle/monsters/SaManMonster.h"
#include "battle/monsters/ShuGuaiMonster.h"
#include "battle/monsters/ThunderShamanMonster.h"
#include "battle/towers/AttackPos.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PropertyReader.h"
#include "engine/scene/GameObject.h"
#include "flow/MeshAnimation.h"
#include "flow/SpriteAnimation.h"
#include "tests/game/BattleMapFixture.h"
#include "tests/game/MonsterRows.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace battle {
namespace {

using Row = tests::MonsterRow;
using tests::monsterTemplate;

// The class a template naming `type` makes.
std::type_index registeredClass(const std::string& type) {
    const auto scratch = engine::GameObject::create("scratch", false);
    const nlohmann::json none = nlohmann::json::object();
    // An empty property object is enough here, since just the class of the result matters. The
    // component needs an object to sit on, hence the scratch one.
    const auto made =
        engine::ComponentRegistry::create(type, *scratch, engine::PropertyReader(none, nullptr, type));
    // A null result maps to typeid(void), which no enemy's type can equal, so an unknown name
    // fails the comparison instead of dereferencing null. The type is read before the scratch
    // object is destroyed, because typeid needs the live component.
    const std::type_index kind = made ? std::type_index(typeid(*made)) : std::type_index(typeid(void));
    engine::GameObject::destroy(scratch);
    return kind;
}

// The shipped monster templates, each made as a wave makes it on the test road.
class MonsterTemplatesTest : public BattleMapFixture {
protected:
    void SetUp() override {
        BattleMapFixture::SetUp();
        straightRoad(testMap(), 0, 6);
        // The wave's delay is the largest int, so it does not come due in the few steps a test
        // runs and make() stays the source of the enemies.
        testMap().mutable_waves()->add_data()->set_delay(std::numeric_limits<int>::max());
        for (const Row& r : tests::shippedMonsterRows()) {
            // The row with id kMonsterRow is not added here, so it gets neither these figures nor
            // a template path from this loop. make() still works for that id, as it asks
            // monsterTemplate for the path itself.
            if (r.id != kMonsterRow) {
                addMonster(r.id, 100, 0.5f).set_prefabpath(monsterTemplate(r.id));
            }
        }
        buildMap();
    }

    // Returns null after recording a failure when the template gives no Enemy, so callers assert
    // on the result before using it. EXPECT is used because gtest's ASSERT macros need a function
    // returning void.
    std::shared_ptr<Enemy> make(int id) {
        auto e = flow::GameControl::CreatePrefab<Enemy>("monster", monsterTemplate(id));
        EXPECT_TRUE(e) << id;
        if (!e) {
            return nullptr;
        }
        // The id, level and path are set before AddEnemy and the frame that follows, so the
        // enemy's first frame already finds them.
        e->id = id;
        e->currentLevel = level;
        e->mgcY = 1;
        e->setWaypointPath(level->sharedGraph());
        level->AddEnemy(e);
        frame();
        return e;
    }
};

TEST_F(MonsterTemplatesTest, EveryRowsTemplateMakesTheKindItsCommentNames) {
    const auto rows = tests::shippedMonsterRows();
    ASSERT_EQ(rows.size(), 25u);
    // Two of the 25 rows share a class with another row, which is why the set ends with 23 names.
    std::set<std::string> kinds;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.id) + " " + r.kind);
        const auto e = make(r.id);
        ASSERT_TRUE(e);
        EXPECT_FALSE(e->isDestory) << "its row and template set it up";
        // Checked first because registeredClass would answer typeid(void) for an unregistered
        // name, and the comparison below would then hide the cause.
        ASSERT_TRUE(engine::ComponentRegistry::has(r.kind));
        // typeid compares the exact dynamic type. A cast would also accept a class derived from
        // the expected one.
        EXPECT_EQ(std::type_index(typeid(*e)), registeredClass(r.kind));
        kinds.insert(r.kind);
    }
    EXPECT_EQ(kinds.size(), 23u) << "the base and its twenty-two kinds";
}

TEST_F(MonsterTemplatesTest, ShootersLeaveFromTheirMuzzleAndTheKindsFindTheirParts) {
    for (const int id : {1006, 1008, 1010, 1012, 1013, 1014, 1016, 1018, 1021, 1023}) {
        const auto e = make(id);
        ASSERT_TRUE(e);
        // Compares addresses: the same transform would mean that shots leave from the enemy's own
        // root.
        EXPECT_NE(&e->getAttackStartPos(), &e->transform()) << id << " shoots from its picture's muzzle";
    }
    const auto tree = std::dynamic_pointer_cast<ShuGuaiMonster>(make(1005));
    ASSERT_TRUE(tree);
    // The part is held weakly, so it is locked and asserted before use.
    ASSERT_TRUE(tree->qiu.lock());
    EXPECT_FALSE(tree->qiu.lock()->activeSelf());

    const auto balloon = std::dynamic_pointer_cast<FeiXingQiuMonster>(make(1007));
    ASSERT_TRUE(balloon);
    ASSERT_TRUE(balloon->ma.lock());
    EXPECT_EQ(balloon->ma.lock()->meshes.size(), 4u);

    const auto shaman = std::dynamic_pointer_cast<SaManMonster>(make(1012));
    ASSERT_TRUE(shaman);
    ASSERT_TRUE(shaman->sa.lock());
    EXPECT_EQ(shaman->sa.lock()->sprites.size(), 4u) << "every frame's sprite is in the atlas";
    EXPECT_FALSE(shaman->sa.lock()->isPlaying()) << "it waits for the cast";

    // The parts of the kinds still to come, where the template puts them.
    const auto zombie = make(1004);
    ASSERT_TRUE(zombie);
    const auto* shield = zombie->transform().find("go");
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->gameObject().activeSelf()) << "hidden until it is raised";
    const auto ship = make(1024);
    ASSERT_TRUE(ship);
    const auto* gondola = ship->transform().find("ma");
    ASSERT_NE(gondola, nullptr);
    ASSERT_TRUE(gondola->gameObject().getComponent<flow::MeshAnimation>());
    EXPECT_EQ(gondola->gameObject().getComponent<flow::MeshAnimation>()->meshes.size(), 8u);
    ASSERT_TRUE(gondola->gameObject().getComponent<AttackPos>());
    // Eight paths, the same number as the meshes checked above.
    EXPECT_EQ(gondola->gameObject().getComponent<AttackPos>()->posPaths.size(), 8u);
    const auto ball = make(1025);
    ASSERT_TRUE(ball);
    EXPECT_NE(ball->transform().find("skillAtkPos"), nullptr);
    ASSERT_NE(ball->transform().find("sa"), nullptr);
    EXPECT_TRUE(ball->transform().find("sa")->gameObject().getComponent<flow::SpriteAnimation>());
}

TEST_F(MonsterTemplatesTest, TheShamansCastPlaysItsFlipBookAtTheRingStep) {
    const auto shaman = std::dynamic_pointer_cast<SaManMonster>(make(1012));
    ASSERT_TRUE(shaman);
    // Nearly standing still, the shaman does not walk down the road during the many steps to its
    // cast.
    shaman->setSpeed(0.0001f);
    const auto book = shaman->sa.lock();
    ASSERT_TRUE(book);
    // Stops one step short of the ring step of the first cast, so the two expectations pin the
    // start of the flip-book to a single step.
    logicStep(SaManMonster::kCastEvery + SaManMonster::kRingStep - 1);
    EXPECT_FALSE(book->isPlaying());
    logicStep();
    EXPECT_TRUE(book->isPlaying());
}

TEST_F(MonsterTemplatesTest, TheThunderShamansStormLastsWhileItLives) {
    const auto shaman = std::dynamic_pointer_cast<ThunderShamanMonster>(make(1015));
    ASSERT_TRUE(shaman);
    const auto storm = shaman->sa.lock();
    ASSERT_TRUE(storm);
    EXPECT_TRUE(storm->activeSelf());
    // Damage of a million kills in one blow. The storm was locked beforehand, so it can still be
    // asked about after the death.
    shaman->SetDamage(1e6, 0, 0);
    ASSERT_TRUE(shaman->isDead);
    EXPECT_FALSE(storm->activeSelf());
    EXPECT_FALSE(shaman->isDestory) << "the body still stands";
}

} // namespace
} // namespace battle
