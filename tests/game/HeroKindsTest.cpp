/*
 * Checks the captain and the five spirits: the attributes they get on being fielded, the captain's
 * summon and assault, the spirits' talents and their ways of attacking. Most tests build heroes in
 * code through the fixture, while the last two use the shipped templates. A hero's attributes and
 * talent come from its start hook, which runs as it is fielded, so stars, towers and bundles must
 * be in place before that. Captain and planner pass permissions to each other as flags on the
 * hero's blackboard `bb`.
 */
#include "battle/buffs/HeroAddHpAttackBuff.h"
#include "battle/buffs/HeroAssaultBuff.h"
#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/heroes/HeroCaptainTen.h"
#include "battle/heroes/HeroHuoLing.h"
#include "battle/heroes/HeroJinLing.h"
#include "battle/heroes/HeroMuLing.h"
#include "battle/heroes/HeroShuiLing.h"
#include "battle/heroes/HeroTuLing.h"
#include "battle/skills/HeroWuXingSkill.h"
#include "data/GameGlobalData.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/physics/BoxCollider.h"
#include "flow/level/MoveAgent.h"
#include "tests/game/HeroFixture.h"
#include "tests/game/ShippedContent.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

namespace battle {
namespace {

using data::GameGlobalData;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class HeroKindsTest : public HeroFixture {};

TEST_F(HeroKindsTest, EachKindsAttributesFollowItsRowAndStars) {
    struct Case {
        int id;
        std::function<std::shared_ptr<Hero>()> make;
        double hp;
        double minAttack;
        double maxAttack;
        int defense;
        int magicDefense;
        int dodge;
        int interval;
        int time;
        int dodgeTime;
        float range;
        float find;
        float slowest;
        float fastest;
        int element; // 0: drawn
        int skill;   // 0: none
        std::optional<engine::Color> halo;
    };
    // Turns a hero type into a callback that fields it. The type travels as an empty
    // `std::type_identity` value, because a lambda cannot be handed a bare type as an argument.
    // Nothing is built until the loop calls `make`, and that has to wait for the stars.
    const auto of = [this](auto kind) {
        return [this, kind]() -> std::shared_ptr<Hero> {
            return fielded<typename decltype(kind)::type>();
        };
    };
    // b = 1 + 0.5 x 2 stars = 2.
    const Case cases[] = {
        {1,
         of(std::type_identity<HeroCaptainTen>()),
         390,
         40,
         60,
         20,
         0,
         10,
         30,
         15,
         8,
         2,
         5,
         0.08f,
         0.1f,
         0,
         0,
         {}},
        {2, of(std::type_identity<HeroJinLing>()), 320, 36, 56, 0, 30, 0, 60, 30, 15, 4, 4, 0.04f, 0.06f, 1,
         1008, engine::Color{1, 1, 1, 1}},
        {3, of(std::type_identity<HeroMuLing>()), 320, 36, 56, 0, 30, 0, 39, 20, 10, 4, 4, 0.04f, 0.06f, 2,
         1009, engine::Color{0.15f, 0.96f, 0, 1}},
        {4, of(std::type_identity<HeroShuiLing>()), 320, 36, 56, 0, 30, 0, 30, 15, 8, 4, 4, 0.04f, 0.06f, 3,
         1010, engine::Color{0, 0, 0, 1}},
        {5, of(std::type_identity<HeroHuoLing>()), 320, 36, 56, 0, 30, 0, 39, 20, 10, 4, 4, 0.04f, 0.06f, 4,
         1011, engine::Color{1, 0, 0, 1}},
        {6, of(std::type_identity<HeroTuLing>()), 340, 36, 56, 30, 0, 0, 60, 30, 15, 4, 4, 0.04f, 0.06f, 5,
         1012, engine::Color{1, 0.96f, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Two upgrades before the hero is made, since it reads its stars while it is set up.
        // Upgrading afterwards would leave this hero with the attributes of fewer stars.
        GameGlobalData::upgradeStar(c.id);
        GameGlobalData::upgradeStar(c.id);
        const auto hero = c.make();
        EXPECT_EQ(hero->id, c.id);
        EXPECT_EQ(hero->maxHp, c.hp);
        EXPECT_EQ(hero->hp(), c.hp);
        EXPECT_EQ(hero->minAttack, c.minAttack);
        EXPECT_EQ(hero->maxAttack, c.maxAttack);
        EXPECT_EQ(hero->defense, c.defense);
        EXPECT_EQ(hero->magicDefense, c.magicDefense);
        EXPECT_EQ(hero->dodge, c.dodge);
        EXPECT_EQ(hero->attackInterval, c.interval);
        EXPECT_EQ(hero->attackTime, c.time);
        EXPECT_EQ(hero->attackDodgeTime, c.dodgeTime);
        EXPECT_EQ(hero->attackRange, c.range);
        EXPECT_EQ(hero->findTargetRange, c.find);
        EXPECT_EQ(hero->bodySize, 0.5f);
        // The speed is drawn within a range, so the test checks bounds and then that the mover was
        // given the very value drawn.
        EXPECT_GE(hero->speed(), c.slowest);
        EXPECT_LE(hero->speed(), c.fastest);
        EXPECT_EQ(hero->agent->speed, hero->speed()) << "the mover walks at the hero's speed";
        if (c.element != 0) {
            EXPECT_EQ(hero->WuXingID, c.element);
        } else {
            EXPECT_GE(hero->WuXingID, 1);
            EXPECT_LE(hero->WuXingID, 5);
        }
        // The cast gives null both for an empty first slot and for a skill of another kind, so the
        // captain passes as long as no element talent sits there.
        const auto talent = std::dynamic_pointer_cast<HeroWuXingSkill>(hero->skills->GetSkillByIndex(0));
        if (c.skill != 0) {
            ASSERT_NE(talent, nullptr);
            EXPECT_EQ(talent->ID, c.skill);
            EXPECT_EQ(talent->findWuXingType, c.element);
        } else {
            EXPECT_EQ(talent, nullptr);
        }
        // Only spirits carry a halo colour in the table, and this is what makes the static cast to
        // `HeroLing` valid; the captain must not reach it.
        if (c.halo) {
            const auto ling = std::static_pointer_cast<HeroLing>(hero);
            ASSERT_NE(ling->guangquan, nullptr);
            ASSERT_TRUE(ling->guangquan->baseColorOverride.has_value());
            EXPECT_EQ(ling->guangquan->baseColorOverride->g, c.halo->g);
            EXPECT_EQ(ling->guangquan->baseColorOverride->r, c.halo->r);
        }
        // The hero is removed and a frame run before the next case, so that two heroes never share
        // the level.
        hero->DestroySelf();
        frame();
    }
}

TEST_F(HeroKindsTest, TheCaptainsLossesGrantSummonsAndEveryThirdAnAssault) {
    auto captain = fielded<HeroCaptainTen>();
    captain->maxHp = 400;
    captain->setHp(400);
    // A key that has not been written yet reads as false, so the flags can be asked for before the
    // first grant.
    const auto flag = [&](const char* key) {
        return captain->bb.GetDataAs<bool>(key).value_or(false);
    };
    // The threshold is a tenth of the 400 hit points. Two hits of 15 make 30 and grant nothing;
    // the third makes 45, grants a summon and sets the total to 0, not 5. Nine hits take 135 in
    // all, so the captain outlives the loop.
    for (int permission = 1; permission <= 3; ++permission) {
        SCOPED_TRACE(permission);
        captain->SetDamage(15, 3, 0);
        captain->SetDamage(15, 3, 0);
        EXPECT_FALSE(flag("canSummonSoldier"));
        captain->SetDamage(15, 3, 0);
        EXPECT_TRUE(flag("canSummonSoldier")) << "45 lost, 40 needed; the excess is dropped";
        EXPECT_EQ(captain->_totalDamage, 0);
        EXPECT_EQ(flag("canSoldierAsssault"), permission == 3);
        // Taken back by hand, because no step runs here in which the summon action could use it
        // up. Left set, it would hide whether the next round grants anything.
        captain->bb.AddData("canSummonSoldier", false);
    }
    // With 30 already counted, this hit would pass the threshold of 40 by far, so an unset flag
    // shows that death is dealt with before any grant.
    captain->_totalDamage = 30;
    captain->SetDamage(1000, 3, 0);
    EXPECT_TRUE(captain->isDead);
    EXPECT_EQ(captain->_totalDamage, 0) << "a killing hit grants nothing";
    EXPECT_FALSE(flag("canSummonSoldier"));
}

TEST_F(HeroKindsTest, ARevivedCaptainDrawsHisElementAnewASpiritKeepsItsOwn) {
    std::set<int> captains;
    std::set<int> spirits;
    // The captain's draw is random, and twelve lives make a failure by chance very unlikely: with
    // five equal chances, all twelve would agree once in 5^11, or about 49 million, runs.
    for (int life = 0; life < 12; ++life) {
        const auto captain = fielded<HeroCaptainTen>();
        captains.insert(captain->WuXingID);
        EXPECT_EQ(captain->hp(), captain->maxHp) << "each life starts whole";
        // Far more than any hero here has, so one hit ends the life and the next hero is fielded
        // after a death and not beside a living one.
        captain->SetDamage(1e6, 3, 0);
        const auto spirit = fielded<HeroShuiLing>();
        spirits.insert(spirit->WuXingID);
        spirit->SetDamage(1e6, 3, 0);
        frame();
    }
    EXPECT_GT(captains.size(), 1u);
    EXPECT_EQ(spirits, std::set<int>{3});
}

TEST_F(HeroKindsTest, TheSummonCallsIdleSoldiersAndTheAssaultBuffsThoseAroundOnce) {
    std::vector<std::shared_ptr<FakeSoldier>> idle;
    // Eleven, one more than a summon calls, so that the limit itself is tested and the last of the
    // row has to stay behind.
    for (int i = 0; i < 11; ++i) {
        idle.push_back(soldier({-8, 0, static_cast<float>(i)}));
    }
    auto busy = soldier({-9, 0, 0});
    auto m = monster({9, 0, 9});
    // A target is all that marks this soldier as fighting, and so as not to be called.
    busy->target = m;
    auto captain = fielded<HeroCaptainTen>();
    captain->bb.AddData("canSummonSoldier", true);
    // The flag alone does not act. The steps give the planner time to choose the summon and carry
    // it out, which then clears the flag.
    logicStep(3);
    // The fallback is true, so the check holds only if the action really wrote false; a missing
    // key would fail.
    EXPECT_FALSE(captain->bb.GetDataAs<bool>("canSummonSoldier").value_or(true));
    int called = 0;
    for (const auto& s : idle) {
        // The row starts at x = -8 with the captain at 0, so having passed -3 tells a called
        // soldier from one that merely shifted a little.
        called += s->transform().position().x > -3 ? 1 : 0;
    }
    EXPECT_EQ(called, 10) << "the first ten without a target";
    EXPECT_LT(idle.back()->transform().position().x, -7.0f);
    EXPECT_LT(busy->transform().position().x, -8.5f) << "a fighting soldier stays";

    auto edge = soldier({5, 0, 0});
    auto marked = soldier({0, 0, 1});
    auto held = std::make_shared<HeroAssaultBuff>();
    // 300 steps outlast the 30 and 6 that follow, so this buff is still running when the assault
    // comes. Were it over by then, the soldier could rightly get a new one.
    held->duration = 300;
    held->self = captain;
    held->target = marked;
    marked->buffs->AddBuff(held);
    logicStep(30);
    captain->bb.AddData("canSoldierAsssault", true);
    logicStep(6);
    EXPECT_TRUE(edge->buffs->hasBuff(HeroAssaultBuff::ID)) << "exactly 5 away still counts";
    int assaulted = 0;
    for (const auto& s : idle) {
        assaulted += s->buffs->hasBuff(HeroAssaultBuff::ID) ? 1 : 0;
    }
    // Only one is asked for, since the called soldiers have been free to move and their exact
    // distances are not fixed.
    EXPECT_GE(assaulted, 1);
    // Compared as an object and not by kind, because a replacement would carry the same ID.
    EXPECT_EQ(marked->buffs->buffs().at(0), held) << "no second assault on a soldier that carries one";
    EXPECT_FALSE(busy->buffs->hasBuff(HeroAssaultBuff::ID));
}

TEST_F(HeroKindsTest, ASpiritsTalentStrengthensTheTowersOfItsElementFromItsSetUp) {
    const auto surged = [](const GameEntity& unit) {
        for (const auto& buff : unit.buffs->buffs()) {
            // Looks for the base class, so a buff derived from it for one kind of unit counts as
            // well.
            if (std::dynamic_pointer_cast<HeroAddHpAttackBuff>(buff)) {
                return true;
            }
        }
        return false;
    };
    // The towers stand 1 and about 1.4 from the spirit, both well within the skill's 6, so only
    // the element can decide which one is strengthened.
    auto wood = fighter<FakeTower>("wood tower", {1, 0, 0});
    wood->WuXingID = 2;
    level->AddTower(wood);
    auto metal = fighter<FakeTower>("metal tower", {1, 0, 1});
    metal->WuXingID = 1;
    level->AddTower(metal);
    // Read before the spirit is fielded, as its talent raises this very value.
    const double bound = wood->maxAttack;
    auto spirit = fielded<HeroMuLing>();
    // No step has run yet: the buff is already there from the set-up, but the attack bound is
    // checked only after a logic step.
    EXPECT_TRUE(surged(*wood));
    EXPECT_FALSE(surged(*metal));
    logicStep();
    EXPECT_EQ(wood->maxAttack, 2 * bound);
    EXPECT_EQ(metal->maxAttack, bound);
}

TEST_F(HeroKindsTest, TheSpiritsButEarthShootAndEarthStrikesAtOnce) {
    // Whatever path is asked for, the pool gets the same small object with a `BaseEffectGuangQiu`
    // on it, so a shot can be counted without the shipped effect files.
    library::EffectPool::setTemplateSource([](const std::string& path) {
        return engine::ObjectTemplate::parse(
                   R"({"name": "dart", "components": [{"type": "BaseEffectGuangQiu"}]})", path)
            ->instantiate(nullptr);
    });
    for (const bool earth : {false, true}) {
        SCOPED_TRACE(earth ? "earth" : "fire");
        auto m = monster({1, 0, 0});
        const auto hero = earth ? std::shared_ptr<Hero>(fielded<HeroTuLing>())
                                : std::shared_ptr<Hero>(fielded<HeroHuoLing>());
        // Counted after fielding, so effects the hero's own set-up may start are not taken for the
        // shot.
        const std::size_t flying = effects().count();
        hero->target = m;
        hero->AttackTarget();
        // Read without a step in between. Earth's blow has landed by the time the call returns,
        // while fire has only put one effect in flight and its monster is still unhurt.
        EXPECT_EQ(m->damages, earth ? 1 : 0);
        EXPECT_EQ(effects().count(), flying + (earth ? 0u : 1u));
        hero->DestroySelf();
        m->DestroySelf();
        frame();
    }
}

// The shipped hero templates, made as the game makes them.
class HeroTemplatesTest : public HeroFixture {
protected:
    // Both bundles are added before `install`. The heroes are made inside the tests, so they find
    // the shipped templates and not the fixture's hand-built objects.
    void SetUp() override {
        HeroFixture::SetUp();
        bundles.add("hero", tests::contentEntries("hero"));
        bundles.add("battle", tests::contentEntries("battle"));
        bundles.install();
    }

    tests::BundleFolder bundles;
};

TEST_F(HeroTemplatesTest, EachTemplateIsItsKindWithItsPlannerAndTheFindAheadOfTheAttack) {
    for (int id = 1; id <= 6; ++id) {
        SCOPED_TRACE(id);
        const auto hero = flow::GameControl::CreatePrefab<Hero>(
            "hero", "assets/gamelogic/res/prefab/hero/hero" + std::to_string(id) + ".prefab");
        ASSERT_NE(hero, nullptr);
        // The level comes before `setHero`, because that call runs the start hook, which sets the
        // hero up within its level.
        hero->currentLevel = level;
        level->units().setHero(hero);
        EXPECT_EQ(hero->id, id) << "its start hook ran";
        EXPECT_NE(hero->_goapAgent, nullptr);
        EXPECT_NE(hero->getComponent<engine::BoxCollider>(), nullptr) << "pickable for the tap";
        const auto actions = hero->gameObject().getComponents<library::GoapAction>();
        // An assertion and not an expectation, since the next lines index the list and must not
        // run on a shorter one.
        ASSERT_GE(actions.size(), 4u);
        EXPECT_NE(std::dynamic_pointer_cast<FindEnemyAction>(actions[0]), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<AttackEnemyAction>(actions[1]), nullptr);
        // The captain has the four common actions plus summon and assault. The fixture's `made`
        // gives all six to every kind, so only the shipped templates can show this difference.
        EXPECT_EQ(actions.size(), id == 1 ? 6u : 4u);
        if (id != 1) {
            const auto ling = std::static_pointer_cast<HeroLing>(hero);
            ASSERT_NE(ling->guangquan, nullptr);
            EXPECT_TRUE(ling->guangquan->baseColorOverride.has_value());
        }
        logicStep();
        // Takes the hero out of the battle, so that the next template is fielded into an empty
        // place.
        hero->heroRest();
        frame();
    }
}

TEST_F(HeroTemplatesTest, TheWorldMapsCopyStandsForShowAndRestsWithoutADeathTime) {
    GameGlobalData::setHeroInBattle(3);
    flow::GameControl::showHero();
    const auto copy = flow::GameControl::battleHero.get();
    ASSERT_NE(copy, nullptr);
    // The frame gives the start hook its chance to run, without which the checks for an untouched
    // hero would prove nothing.
    frame();
    EXPECT_FALSE(copy->inBattleScenen);
    EXPECT_EQ(copy->agent, nullptr) << "its start hook did nothing";
    EXPECT_TRUE(tests::VectorNear(copy->transform().position(), {0, 1, 0}));
    EXPECT_EQ(copy->id, 0) << "no set-up, no attributes";
    flow::GameControl::heroRest();
    EXPECT_TRUE(copy->isDead);
    EXPECT_EQ(flow::GameControl::battleHero.get(), nullptr);
    // Resting marks the copy dead but records no time, unlike a death in battle, so no revival
    // countdown starts from it.
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(3), 0);
}

} // namespace
} // namespace battle
