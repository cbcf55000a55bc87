/*
 * A dragon breathes fireballs at a soldier, and the tests follow the flight, the blow and the
 * explosion. A ball flies at its target and hits once the distance, measured before the move, is
 * short enough. The target takes the full damage, and other living soldiers within five units take
 * a share that shrinks with distance. The ball then stays in place for thirty steps while the
 * explosion plays, and returns to the pool. A target lost in flight cancels both the blow and the
 * splash.
 */
#include "battle/effects/EffectFeiLongHuoQiu.h"

#include "battle/effects/EffectLauncher.h"
#include "engine/render/ParticleSystem.h"
#include "flow/SpriteAnimation.h"
#include "tests/game/TowerFixture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

const std::string kPath = "assets/gamelogic/res/prefab/effect/feilonghuoqiu.prefab";

class EffectFeiLongHuoQiuTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        library::EffectPool::setTemplateSource([](const std::string& path) {
            // Neither particle system plays by itself, so what plays was started by the effect.
            // The blast emits nothing over time and five particles in one burst, which makes its
            // particle count exact.
            return engine::ObjectTemplate::parse(R"({"name": "feilonghuoqiu",
                "components": [{"type": "EffectFeiLongHuoQiu", "speed": 1, "paodan": "ball", "baozha": "blast"}],
                "children": [
                  {"name": "ball", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
                  {"name": "blast", "components": [{"type": "ParticleSystem", "playOnAwake": false,
                                                    "emissionRate": 0, "burstCount": 5}]}]})",
                                                 path)
                ->instantiate(nullptr);
        });
        startBattle();
        dragon = monster({-3, 0, 0});
        target = soldier({0, 0, 0});
        frame();
        step();
    }

    std::shared_ptr<FakeSoldier> soldier(engine::Vector3 at, double hp = 1000) {
        auto made = unit<FakeSoldier>("soldier", at);
        made->maxHp = hp;
        made->setHp(hp);
        level->AddSolider(made);
        return made;
    }
    // What the dragon's attack does: a fireball of `damage` from `from` at the target.
    std::shared_ptr<EffectFeiLongHuoQiu> breathe(engine::Vector3 from, double damage = 100) {
        // The fixture's current `target` is read here, so a test that replaces the soldier must do
        // so before it breathes.
        auto ball = EffectLauncher::take<EffectFeiLongHuoQiu>(kPath, from);
        EXPECT_NE(ball, nullptr);
        if (ball) {
            ball->self = dragon;
            ball->target = target;
            ball->path = kPath;
            ball->damage = damage;
            ball->damageType = data::GameConst::M_DAMAGE;
            EffectLauncher::launch(ball, level->battle());
        }
        return ball;
    }
    // A fireball fired from the very place of the target: it hits in its first step.
    std::shared_ptr<EffectFeiLongHuoQiu> breatheOnTarget(double damage = 100) {
        return breathe(target->transform().position(), damage);
    }

    std::shared_ptr<FakeEnemy> dragon;
    std::shared_ptr<FakeSoldier> target;
};

TEST_F(EffectFeiLongHuoQiuTest, TheSplashFallsOffOverFiveUnitsOnOtherLiveSoldiersOnly) {
    const float x = target->transform().position().x;
    struct Case {
        const char* name;
        float dx;
        double lost;
    };
    // The share is 100 * (1 - distance / 5): 2.5 away costs 50. At exactly 5 the soldier still
    // takes a blow, of 0, while beyond it there is no blow at all, which -1 stands for.
    const Case cases[] = {{"on the spot", 0.0f, 100},
                          {"half way", 2.5f, 50},
                          {"at the rim", 5.0f, 0},
                          {"just outside", 5.01f, -1}};
    std::vector<std::shared_ptr<FakeSoldier>> around;
    for (const Case& c : cases) {
        around.push_back(soldier({x + c.dx, 0, 0}));
    }
    auto dead = soldier({x + 1, 0, 0});
    auto bystander = monster({x + 1, 0, 0});
    step();
    // Killed only after a step in the battle, so the splash meets a soldier that is present but
    // dead, one unit away and well within reach.
    dead->isDead = true;
    breatheOnTarget();
    step();
    EXPECT_DOUBLE_EQ(target->hp(), 900);
    // The target stands at distance 0 from the explosion, so a splash on top of the blow would
    // leave it with 800 instead of 900.
    EXPECT_EQ(target->damages, 1) << "the target is not splashed as well";
    for (std::size_t i = 0; i < around.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(around[i]->damages, cases[i].lost < 0 ? 0 : 1);
        EXPECT_DOUBLE_EQ(around[i]->hp(), 1000 - std::max(cases[i].lost, 0.0));
    }
    EXPECT_EQ(dead->damages, 0);
    EXPECT_EQ(bystander->damages, 0) << "monsters are the dragon's side";
}

TEST_F(EffectFeiLongHuoQiuTest, TheSplashIsOfTypeTwo) {
    // On the target's own spot the splash is not reduced by distance, so whatever is missing from
    // 100 comes from the armour.
    auto armoured = soldier(target->transform().position());
    armoured->defense = 40;
    armoured->magicDefense = 80;
    step();
    breatheOnTarget();
    step();
    // Half of the 40 `defense` takes 20 off the 100. The 80 `magicDefense` plays no part, although
    // the ball's own damage is of the magic type.
    EXPECT_DOUBLE_EQ(armoured->hp(), 1000 - 80) << "half the armour counts against type 2";
}

TEST_F(EffectFeiLongHuoQiuTest, TheBallFliesWithoutTurningAndExplodesForThirtySteps) {
    // At speed 1 the ball goes from -2.3 to -1.3 and then to -0.3, and the third step finds it 0.3
    // away and hits.
    auto ball = breathe({-2.3f, 0.5f, 0});
    const engine::Quaternion turned = ball->transform().rotation();
    step();
    EXPECT_NEAR(ball->transform().position().x, -1.3f, 1e-5);
    EXPECT_EQ(ball->transform().rotation(), turned);
    EXPECT_TRUE(ball->paodan->gameObject().activeSelf());
    EXPECT_FALSE(ball->baozha->gameObject().activeSelf());
    step();
    EXPECT_DOUBLE_EQ(target->hp(), 1000) << "1.3 away: not yet";
    step();
    ASSERT_DOUBLE_EQ(target->hp(), 900) << "0.3 away, measured before the move";
    EXPECT_TRUE(ball->nextAni);
    EXPECT_FALSE(ball->paodan->gameObject().activeSelf());
    EXPECT_TRUE(ball->baozha->gameObject().activeSelf());
    EXPECT_EQ(ball->baozha->particleCount(), 5) << "the explosion started";
    const float where = ball->transform().position().x;
    // The explosion's thirty steps count from the step after the hit: after 29 the ball is still
    // running, and the next one ends it.
    step(29);
    EXPECT_TRUE(ball->isRun);
    EXPECT_EQ(effects().count(), 1u);
    EXPECT_FLOAT_EQ(ball->transform().position().x, where) << "the explosion stays put";
    step();
    EXPECT_EQ(effects().count(), 0u);
    EXPECT_DOUBLE_EQ(target->hp(), 900) << "one blow";
}

TEST_F(EffectFeiLongHuoQiuTest, ATargetThatDiesOrGoesMidFlightTakesNothingAndNoSplashFalls) {
    struct Case {
        const char* name;
        std::function<void(FakeSoldier&)> end;
    };
    const Case cases[] = {
        {"killed",
         [](FakeSoldier& s) {
             s.isDead = true;
         }},
        {"destroyed",
         [](FakeSoldier& s) {
             engine::Component::destroy(s.shared_from_this());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target = soldier({0, 0, 0});
        // Stands on the target's spot, where a splash would cost it the full damage, so its
        // untouched count proves that none fell.
        auto neighbour = soldier({0, 0, 0});
        frame();
        step();
        breathe({-2, 0.5f, 0});
        step();
        c.end(*target);
        // Three steps would have been enough to hit, but not to play out an explosion of thirty,
        // so an empty battle also shows that none was started.
        step(3);
        EXPECT_EQ(target->damages, 0);
        EXPECT_EQ(neighbour->damages, 0);
        EXPECT_EQ(effects().count(), 0u);
    }
}

TEST_F(EffectFeiLongHuoQiuTest, AFireballWhoseDragonIsGoneStillLands) {
    breathe({-1, 0.5f, 0});
    engine::Component::destroy(dragon->shared_from_this());
    frame();
    // The first step covers the one unit to the target, and the second one hits at the latest.
    step(2);
    EXPECT_DOUBLE_EQ(target->hp(), 900);
}

TEST_F(EffectFeiLongHuoQiuTest, APooledBallStartsFromItsTemplateWithTheBallShown) {
    auto ball = breatheOnTarget();
    ball->speed = 4;
    // One step for the hit and thirty for the explosion, after which the ball is back in the pool
    // with the changed speed and the blast showing.
    step(31);
    ASSERT_EQ(library::EffectPool::pooledCount(kPath), 1u);
    auto again = breathe({-2, 0.5f, 0});
    EXPECT_EQ(again, ball);
    EXPECT_FLOAT_EQ(again->speed, 1) << "the template's";
    EXPECT_FALSE(again->nextAni);
    EXPECT_TRUE(again->paodan->gameObject().activeSelf());
    EXPECT_FALSE(again->baozha->gameObject().activeSelf());
    // From -2 the ball arrives within three steps. The target was already down to 900, so the
    // second blow leaves 800.
    step(3);
    EXPECT_DOUBLE_EQ(target->hp(), 800) << "a second blow, of a full flight";
}

} // namespace
} // namespace battle
