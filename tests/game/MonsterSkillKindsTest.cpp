/*
 * Checks what several monster kinds do at exact logic steps: the robot's shot, the zombie's shield
 * and jump, the bat demon's tornadoes and the airship's bombs, along with a small clip previewer.
 * The fixture writes a straight road and a wave that stays away into the test map and builds the
 * level, then helpers place one started monster and, where needed, a very tough soldier on it. A
 * test then either advances the level with logicStep and notes the step at which something
 * changes, or calls one skill method directly and inspects the effect it leaves in the scene.
 * Tests that loop over cases share one level, so effects and units are removed before the next
 * case begins.
 */
#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/effects/EffectB1RobotFire.h"
#include "battle/effects/EffectFeiTingPaoDan.h"
#include "battle/effects/EffectLongJuanFeng.h"
#include "battle/effects/EffectManager.h"
#include "battle/monsters/BatDemonMonster.h"
#include "battle/monsters/FeiTingMonster.h"
#include "battle/monsters/QiuRobotMonster.h"
#include "battle/monsters/ShieldZombieMonster.h"
#include "battle/monsters/TestEnemy.h"
#include "battle/towers/AttackPos.h"
#include "data/GameConst.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "flow/level/WayFindPathAgent.h"
#include "tests/game/BattleMapFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <vector>

namespace battle {
namespace {

using data::GameConst;

// GoogleTest makes a new fixture object for each test, so no monster, soldier or effect carries
// over from one test to another. Within one test everything shares the same level, and shown finds
// whatever is still in the scene.
class MonsterSkillKindsFixture : public BattleMapFixture {
protected:
    // The road and the wave are written into the map before buildMap makes the level from it. kind
    // and soldier use that level, so neither can be called earlier.
    void SetUp() override {
        BattleMapFixture::SetUp();
        straightRoad(testMap(), 0, 20);
        // A wave that never comes: the battle is not won when the field empties.
        testMap().mutable_waves()->add_data()->set_delay(std::numeric_limits<int>::max());
        buildMap();
    }
    // A monster of kind T and the fixture's row at the entry of the test map, started; `parts`
    // adds what its template would carry. Slow, so it stays on the road for long waits.
    template <class T>
    std::shared_ptr<T> kind(const std::function<void(T&)>& parts = {}) {
        auto e = unit<T>("monster");
        // An empty std::function tests false, and calling one would throw std::bad_function_call.
        // The parts go in before the frame that starts the monster, so a start that looks up its
        // children finds them.
        if (parts) {
            parts(*e);
        }
        // The row's id and the path are in place before AddEnemy and the first frame, so the
        // monster enters the level complete.
        e->id = kMonsterRow;
        e->mgcY = 1;
        e->setWaypointPath(level->sharedGraph());
        level->AddEnemy(e);
        frame();
        // The speed goes in last, so nothing that AddEnemy or the first frame sets can replace it.
        e->setSpeed(0.0001f);
        return e;
    }
    // A million hit points let the soldier outlast hundreds of steps of blows, so a test can watch
    // a fight without its death ending it. The body size is fixed because it counts towards reach:
    // 5 + 0.125 + 0.125 = 5.25 for the robot.
    std::shared_ptr<FakeSoldier> soldier(engine::Vector3 at) {
        const auto s = unit<FakeSoldier>("soldier", at);
        s->maxHp = 1e6;
        s->setHp(1e6);
        s->bodySize = 0.125f;
        level->AddSolider(s);
        frame();
        return s;
    }
    // The shown effects of component E in the scene.
    template <class E>
    static std::vector<std::shared_ptr<E>> shown() {
        // Looks at root objects only, so an effect hung under another object is not found, and an
        // inactive one is passed over. An effect left by an earlier case would be counted too,
        // which is why the loops call removeAll.
        std::vector<std::shared_ptr<E>> found;
        for (const auto& object : engine::Scene::current().rootObjects()) {
            if (auto effect = object->getComponent<E>(); effect && object->activeSelf()) {
                found.push_back(effect);
            }
        }
        return found;
    }
    static std::shared_ptr<engine::GameObject> child(engine::GameObject& parent, const std::string& name,
                                                     engine::Vector3 at = {}) {
        auto made = engine::GameObject::create(name);
        // The parent is set first, so the local position that follows is measured from it.
        made->transform().setParent(&parent.transform());
        made->transform().setLocalPosition(at);
        return made;
    }
};

// Roll 100, metal on wood (relation 2): 100 + 2 x 100 x 0.5 = 200 before defence, unless the
// soldier dodges this very shot.
TEST_F(MonsterSkillKindsFixture, TheRobotsSkillShotDoublesTheElementBonusAndRollsItsOwnDodge) {
    // The flag and the dodge chance are separate inputs. The second case sets only the flag and
    // still expects the full 200, while the third sets only the chance, at 100, and expects 0.
    struct Case {
        const char* name;
        int soldierDodge;
        bool staleDodgeFlag;
        double damage;
    };
    const Case cases[] = {
        {"roll 100 against relation 2", 0, false, 200},
        {"a dodge flag left by an earlier swing is not this shot's", 0, true, 200},
        {"a soldier that dodges it", 100, false, 0},
    };
    // The 200 below rests on this relation. If the element table changes, the test stops here
    // rather than at a puzzling damage figure.
    ASSERT_EQ(GameEntity::GetWuXingRelation(1, 2), 2);
    for (const Case& c : cases) {
        const auto robot = kind<QiuRobotMonster>();
        EXPECT_FLOAT_EQ(robot->attackRange, QiuRobotMonster::kRange);
        // Equal bounds leave the roll a single outcome, 100, so the damage can be compared
        // exactly.
        robot->minAttack = 100;
        robot->maxAttack = 100;
        robot->WuXingID = 1;
        const auto s = soldier(robot->transform().position() + engine::Vector3{-2, 0, 0});
        s->WuXingID = 2;
        s->dodge = c.soldierDodge;
        robot->target = s;
        robot->setAttackDodged(c.staleDodgeFlag);
        // Called directly, without the skill state or its cool-down. The target, the elements and
        // the flag must therefore be set beforehand, and the beam is in the scene as soon as the
        // call returns.
        robot->skillAttackTarget();
        const auto beams = shown<BaseEffectGuangQiu>();
        ASSERT_EQ(beams.size(), 1u) << c.name;
        // The damage is read from the beam and not from the soldier's hit points, since the beam
        // carries it. A dodged shot still makes a beam, with damage 0.
        EXPECT_DOUBLE_EQ(beams[0]->damage, c.damage) << c.name;
        EXPECT_EQ(beams[0]->enemy.get(), s) << c.name;
        effects().removeAll();
        robot->DestroySelf();
        s->DestroySelf();
        frame();
    }
}

TEST_F(MonsterSkillKindsFixture, TheRobotStartsItsSkillOnlyAliveAndWithASoldierInReach) {
    // The counter starts one short of the cool-down, at 299, so a single update decides. Alive, it
    // reaches 300 and goes back to 0 whether or not a soldier is found. Dead, it is not counted at
    // all and stays at 299.
    struct Case {
        const char* name;
        bool dead;
        bool soldierInReach;
        bool skill;
        int counterAfter;
    };
    const Case cases[] = {
        {"alive, a soldier in reach", false, true, true, 0},
        {"alive, no soldier in reach: another 300 steps", false, false, false, 0},
        {"dead", true, true, false, 299},
    };
    for (const Case& c : cases) {
        const auto robot = kind<QiuRobotMonster>();
        // Reach of a soldier: 5 + 0.125 + 0.125.
        const auto s =
            soldier(robot->transform().position() + engine::Vector3{c.soldierInReach ? -5.2f : -5.3f, 0, 0});
        robot->_skill1CDCounter = robot->skill1CD - 1;
        robot->isDead = c.dead;
        // One update of this robot alone, rather than a logic step of the whole level, so the
        // counter moves by one at most.
        robot->OnFrameUpdate();
        EXPECT_EQ(robot->currentState() == GameConst::EntityState_Skill, c.skill) << c.name;
        EXPECT_EQ(robot->_skill1CDCounter, c.counterAfter) << c.name;
        robot->isDead = false;
        robot->DestroySelf();
        s->DestroySelf();
        frame();
    }
}

// The cool-down runs out once with nobody near and starts over, so a soldier who arrives just
// afterwards is not attacked at once. The skill comes a full cool-down later: still walking after
// 299 more steps, in the skill at the 300th.
TEST_F(MonsterSkillKindsFixture, TheRobotWithNoSoldierInReachWaitsAnotherFullCoolDown) {
    const auto robot = kind<QiuRobotMonster>();
    logicStep(robot->skill1CD);
    EXPECT_EQ(robot->currentState(), GameConst::EntityState_Walk);
    soldier(robot->transform().position() + engine::Vector3{-2, 0, 0});
    logicStep(robot->skill1CD - 1);
    EXPECT_EQ(robot->currentState(), GameConst::EntityState_Walk);
    logicStep();
    EXPECT_EQ(robot->currentState(), GameConst::EntityState_Skill);
}

// 30 steps in the skill, the shot at its 20th, then it walks on with no target.
TEST_F(MonsterSkillKindsFixture, TheRobotsSkillShootsAtItsTwentiethStepAndEndsWalkingAfterThirty) {
    const auto robot = kind<QiuRobotMonster>();
    const auto s = soldier(robot->transform().position() + engine::Vector3{-2, 0, 0});
    // One short of the cool-down, so the next step starts the skill and the steps inside it can be
    // counted from zero.
    robot->_skill1CDCounter = robot->skill1CD - 1;
    logicStep();
    ASSERT_EQ(robot->currentState(), GameConst::EntityState_Skill);
    EXPECT_EQ(robot->target.live(), s);
    int stepsInSkill = 0;
    int shotAt = -1;
    // The bound of 100 makes a skill that never ends fail the count below instead of hanging the
    // test. The step that leaves the skill is counted as well, which gives 30 and not 29.
    while (robot->currentState() == GameConst::EntityState_Skill && stepsInSkill < 100) {
        logicStep();
        ++stepsInSkill;
        // Only the first sighting is kept. The beam may still be in the scene during later steps,
        // and without the check on shotAt each of those would overwrite the step of the shot.
        if (shotAt < 0 && !shown<BaseEffectGuangQiu>().empty()) {
            shotAt = stepsInSkill;
        }
    }
    EXPECT_EQ(stepsInSkill, 30);
    EXPECT_EQ(shotAt, 20);
    EXPECT_EQ(robot->currentState(), GameConst::EntityState_Walk) << "left through SetWalk";
    EXPECT_EQ(robot->target.get(), nullptr);
    EXPECT_EQ(robot->_skillAtkCounter, 0);
}

// A blocker out of the base's reach but in the robot's: the bolt carries the blow.
TEST_F(MonsterSkillKindsFixture, TheRobotFightsItsBlockerFromAfarWithItsBolt) {
    const auto robot = kind<QiuRobotMonster>();
    const auto s = soldier(robot->transform().position() + engine::Vector3{-3, 0, 0});
    // Block alone puts the robot in the attack state, before any step has run, although the
    // soldier stands 3 units away.
    robot->Block(s);
    ASSERT_EQ(robot->currentState(), GameConst::EntityState_Attack);
    std::shared_ptr<EffectB1RobotFire> bolt;
    // Stops at the first step that shows a bolt, so the hit points can be read while it is still
    // on its way. The loop gives up after 60 steps, and the assertion after it reports that.
    for (int i = 0; i < 60 && !bolt; ++i) {
        logicStep();
        if (const auto found = shown<EffectB1RobotFire>(); !found.empty()) {
            bolt = found[0];
        }
    }
    ASSERT_TRUE(bolt);
    EXPECT_EQ(bolt->target.get(), s);
    EXPECT_DOUBLE_EQ(s->hp(), 1e6) << "not at once";
    logicStep(20);
    EXPECT_LT(s->hp(), 1e6) << "the bolt arrived";
}

// Timeline step n runs in the (n + 1)-th logic step after the set-up.
TEST_F(MonsterSkillKindsFixture, TheShieldRisesAtStep150AndTheZombieJumpsFiveNodesAtStep180) {
    const auto withShield = [](ShieldZombieMonster& z) {
        // The child has the name the zombie looks for and starts hidden, so a later activeSelf of
        // true can only mean that the skill raised it.
        child(z.gameObject(), "go")->setActive(false);
    };
    // Two zombies cover the two ways a fight can stand. The first and its opponent target each
    // other, while the second targets a soldier who is fighting a third monster. Raising the
    // shield clears the target of both zombies, but only the first one's opponent loses its own.
    const auto zombie = kind<ShieldZombieMonster>(withShield);
    const auto busy = kind<ShieldZombieMonster>(withShield);
    const auto other = kind<Enemy>();
    // Outside the level's lists, so no search of their own changes what they fight.
    const auto fighter = unit<FakeSoldier>("fighter", {-10, 0, 5});
    const auto elsewhere = unit<FakeSoldier>("elsewhere", {-10, 0, -5});
    frame();
    // The targets are set by hand rather than through Block, which would put the zombie in the
    // attack state, where its timeline stands still and the shield would not rise.
    zombie->target = fighter;
    fighter->target = zombie;
    busy->target = elsewhere;
    elsewhere->target = other;
    const auto shield = zombie->go.lock();
    ASSERT_TRUE(shield);
    // These 150 steps run timeline steps 0 to 149, so the shield is still down. The single step
    // after them runs step 150.
    logicStep(ShieldZombieMonster::kShieldStep);
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_TRUE(zombie->agent->Running());
    logicStep();
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_FALSE(zombie->agent->Running());
    EXPECT_EQ(zombie->target.get(), nullptr);
    EXPECT_EQ(fighter->target.get(), nullptr) << "its opponent let it go";
    EXPECT_EQ(busy->target.get(), nullptr);
    EXPECT_EQ(elsewhere->target.get(), other) << "a defender fighting another monster keeps it";
    // 151 steps have run by now, and 180 - 150 - 1 = 29 more make 180, which ends with timeline
    // step 179. The next step is the jump.
    logicStep(ShieldZombieMonster::kJumpStep - ShieldZombieMonster::kShieldStep - 1);
    const float before = zombie->transform().position().x;
    EXPECT_TRUE(shield->activeSelf());
    logicStep();
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_TRUE(zombie->agent->Running());
    // Five nodes make 5 units. The bound of 4.5 leaves half a unit for a zombie that did not stand
    // exactly on a node.
    EXPECT_GT(zombie->transform().position().x, before + 4.5f) << "five nodes one unit apart";
    EXPECT_EQ(zombie->currentState(), GameConst::EntityState_Walk);
}

// A fight pauses the timeline without resetting it. The test stops the zombie in the middle of its
// cycle, lets it fight for two whole cycles and then checks that the shield rises after just the
// steps that were left.
TEST_F(MonsterSkillKindsFixture, TheZombiesCycleStandsStillWhileItFights) {
    const auto zombie = kind<ShieldZombieMonster>(
        [](ShieldZombieMonster& z) { child(z.gameObject(), "go")->setActive(false); });
    const auto shield = zombie->go.lock();
    logicStep(100);
    const auto s = soldier(zombie->transform().position() + engine::Vector3{-0.3f, 0, 0});
    zombie->Block(s);
    ASSERT_EQ(zombie->currentState(), GameConst::EntityState_Attack);
    // The frame is read instead of assumed, so the sums below hold wherever the fight happened to
    // catch the timeline.
    const int paused = zombie->_skill1TL.currentFrame;
    bool raised = false;
    for (int i = 0; i < 2 * ShieldZombieMonster::kCycleSteps; ++i) {
        logicStep();
        // Gathered over the whole fight, because a shield raised and lowered again within it would
        // go unseen by a single look at the end.
        raised = raised || shield->activeSelf();
    }
    EXPECT_EQ(zombie->_skill1TL.currentFrame, paused);
    EXPECT_FALSE(raised);
    EXPECT_LT(s->hp(), 1e6) << "it fought all along";
    // Death ends the fight without another blow. Of the two steps that follow, one goes to
    // standing idle and only the other moves the timeline, hence paused + 1.
    s->isDead = true;
    // Idle, then walking again: the cycle moves on from where it stood.
    logicStep(2);
    EXPECT_EQ(zombie->currentState(), GameConst::EntityState_Walk);
    EXPECT_EQ(zombie->_skill1TL.currentFrame, paused + 1);
    // Brings the timeline to the shield step without running it. Paused at 100, for example, it
    // stands at 101 now, 150 - 100 - 1 = 49 steps take it to 150, and the next one raises the
    // shield.
    logicStep(ShieldZombieMonster::kShieldStep - paused - 1);
    EXPECT_FALSE(shield->activeSelf());
    logicStep();
    EXPECT_TRUE(shield->activeSelf());
}

TEST_F(MonsterSkillKindsFixture, TheBatDemonStandsForTwoTornadoesEvery300StepsAndWalksOn) {
    const auto bat = kind<BatDemonMonster>();
    EXPECT_FLOAT_EQ(bat->attackRange, 1.0f);
    EXPECT_FLOAT_EQ(bat->findTargetRange, 1.0f);
    EXPECT_FLOAT_EQ(bat->bodySize, 0.25f);
    std::vector<int> launches;
    std::vector<int> wrongStanding;
    std::size_t count = 0;
    // The steps are counted from 0 here, so the loop index is the timeline step itself, and its
    // remainder by the cycle length is the place within the cycle. Two cycles show that the second
    // repeats the first: 145 and 155 come back as 445 and 455.
    for (int step = 0; step < 2 * BatDemonMonster::kCycleSteps; ++step) {
        logicStep();
        const int inCycle = step % BatDemonMonster::kCycleSteps;
        const bool stands = inCycle >= BatDemonMonster::kSkillStep && inCycle < BatDemonMonster::kWalkStep;
        // Equal means wrong: walking inside the standing span, or standing outside it. The span
        // includes kSkillStep but not kWalkStep. The wrong steps are gathered so that one message
        // names the first instead of one failure for each step.
        if (bat->agent->Running() == stands) {
            wrongStanding.push_back(step);
        }
        EXPECT_EQ(bat->currentState(), GameConst::EntityState_Walk) << "the skill state is refused";
        if (effects().count() > count) {
            launches.push_back(step);
        }
        // Taken again after each step, downwards as well. Tornadoes end, and a total that only
        // grew would hide the launches of the second cycle.
        count = effects().count();
    }
    EXPECT_EQ(launches, (std::vector<int>{145, 155, 445, 455}));
    EXPECT_TRUE(wrongStanding.empty())
        << "first wrong step " << (wrongStanding.empty() ? -1 : wrongStanding[0]);
}

// Towards the road's next point on the ground, whatever the heights.
TEST_F(MonsterSkillKindsFixture, TheTornadoHeadsAlongTheGroundToTheRoadsNextPoint) {
    // fromPoint is where the bat stands relative to the road's next point, so the expected
    // direction leads back to it. For {3, 5, 4} the ground distance is 5, the root of 9 + 16, and
    // the direction is -3/5 and -4/5. With no ground distance to speak of the direction is zero,
    // not the result of dividing by almost nothing.
    struct Case {
        const char* name;
        engine::Vector3 fromPoint;
        engine::Vector3 dir;
    };
    const Case cases[] = {
        {"behind it", {-2, 0, 0}, {1, 0, 0}},
        {"beside it", {0, 0, 3}, {0, 0, -1}},
        {"height is ignored", {3, 5, 4}, {-0.6f, 0, -0.8f}},
        {"above it: nowhere to go", {0, 2, 0}, {0, 0, 0}},
        {"closer than 0.00001", {0.000001f, 0, 0}, {0, 0, 0}},
    };
    const auto bat = kind<BatDemonMonster>();
    bat->minAttack = 5;
    bat->maxAttack = 5;
    // Read once, before the bat is moved. No logic step runs in the loop, so the agent does not
    // walk on to another point between cases.
    const engine::Vector3 point = bat->agent->getTargetPos();
    for (const Case& c : cases) {
        bat->transform().setPosition(point + c.fromPoint);
        bat->createSkill1Effect();
        const auto tornadoes = shown<EffectLongJuanFeng>();
        ASSERT_EQ(tornadoes.size(), 1u) << c.name;
        const auto& t = *tornadoes[0];
        EXPECT_NEAR(t.dir.x, c.dir.x, 1e-5f) << c.name;
        EXPECT_FLOAT_EQ(t.dir.y, 0) << c.name;
        EXPECT_NEAR(t.dir.z, c.dir.z, 1e-5f) << c.name;
        EXPECT_DOUBLE_EQ(t.damage, 5) << c.name;
        EXPECT_FLOAT_EQ(t.attackRange, 1.0f);
        EXPECT_EQ(t.lifeFrameTime, 15);
        EXPECT_EQ(t.damageType, GameConst::M_DAMAGE);
        // The next case expects exactly one tornado, so this one has to go first.
        effects().removeAll();
    }
}

// The row fires at step 15 of every 30 while it flies, and the picture plays at each restart.
TEST_F(MonsterSkillKindsFixture, TheAirshipDropsABombEveryIntervalWhileItFlies) {
    const auto ship = kind<FeiTingMonster>();
    EXPECT_FALSE(ship->agent->isFlip) << "it has a picture per heading";
    const auto clips = ship->getComponent<RecordingAnimation>();
    // Drops whatever was played while the ship started, so only clips from the counted steps are
    // left.
    clips->plays.clear();
    std::vector<int> bombs;
    std::vector<int> attackClips;
    std::size_t count = 0;
    // Counted from 1, unlike the bat's loop, so 15 means the fifteenth step. Ninety steps hold
    // three intervals of 30.
    for (int step = 1; step <= 90; ++step) {
        logicStep();
        if (effects().count() > count) {
            bombs.push_back(step);
        }
        count = effects().count();
        if (!clips->plays.empty()) {
            EXPECT_EQ(clips->plays.back(), "attack");
            attackClips.push_back(step);
            // Emptied after each look, so a step is listed only if something was played during
            // that very step.
            clips->plays.clear();
        }
    }
    EXPECT_EQ(bombs, (std::vector<int>{15, 45, 75}));
    EXPECT_EQ(attackClips, (std::vector<int>{30, 60, 90}));
    EXPECT_EQ(ship->currentState(), GameConst::EntityState_Walk);
}

// getDir over (x, z) towards the road's next point; the bomb leaves from that heading's
// muzzle, or from the attack start when there is none.
TEST_F(MonsterSkillKindsFixture, TheAirshipHeadsToTheRoadsNextPointAndBombsFromThatMuzzle) {
    // The headings are eighths of a turn, counted anticlockwise from north-east at 0: north is 1,
    // west 3, south 5 and east 7, with x to the east and z to the north. The last two cases expect
    // a heading that has no muzzle.
    struct Case {
        const char* name;
        engine::Vector3 towardsPoint;
        int muzzles;
        int dir;
    };
    const Case cases[] = {
        {"east", {1, 0, 0}, 8, 7},
        {"north", {0, 0, 1}, 8, 1},
        {"west", {-1, 0, 0}, 8, 3},
        {"south", {0, 0, -1}, 8, 5},
        {"north-east", {1, 0, 1}, 8, 0},
        {"no muzzle 5", {0, 0, -1}, 2, 5},
        {"no muzzles at all", {1, 0, 1}, 0, 0},
    };
    for (const Case& c : cases) {
        const auto ship = kind<FeiTingMonster>([&](FeiTingMonster& f) {
            if (c.muzzles == 0) {
                return;
            }
            const auto holder = child(f.gameObject(), "ap");
            const auto points = holder->addComponent<AttackPos>();
            for (int i = 0; i < c.muzzles; ++i) {
                // Each muzzle has an offset of its own and none is at zero, so the x found tells
                // which one was used. Heading 7 picks the muzzle at 0.8, while heading 5 with two
                // muzzles falls back to the ship's own x.
                points->addPos(child(*holder, "p" + std::to_string(i), {0.1f * (i + 1), 0, 0})->transform());
            }
        });
        const engine::Vector3 point = ship->agent->getTargetPos();
        // Placed 3 units short of the next point, so that the way to it runs along towardsPoint.
        ship->transform().setPosition(point - c.towardsPoint * 3.0f);
        ship->walkHandler();
        EXPECT_EQ(ship->_dir, c.dir) << c.name;
        // Read after walkHandler, since the walk itself may move the ship.
        const engine::Vector3 here = ship->transform().position();
        const float expectedX = c.dir < c.muzzles ? here.x + 0.1f * (c.dir + 1) : here.x;
        EXPECT_NEAR(ship->muzzle().x, expectedX, 1e-4f) << c.name;
        EXPECT_NEAR(ship->muzzle().z, here.z, 1e-4f) << c.name;
        ship->DestroySelf();
        frame();
    }
}

// What the kinds' templates name reaches their parts.
TEST_F(MonsterSkillKindsFixture, TheKindsReadThePathsOfTheirPartsFromTheirTemplates) {
    // The objects are only built and no frame is run, so what is checked is the path text each
    // component took from the JSON. The templates hold no children with those names, and none are
    // needed for this.
    const auto make = [](const std::string& json) {
        return engine::ObjectTemplate::parse(json, "kind")->instantiate(nullptr);
    };
    const auto robot = make(R"({"name": "r", "components": [
        {"type": "QiuRobotMonster", "skillAtkPos": "gun/tip", "sa": "flash"}]})");
    ASSERT_TRUE(robot && robot->getComponent<QiuRobotMonster>());
    EXPECT_EQ(robot->getComponent<QiuRobotMonster>()->skillAtkPosPath, "gun/tip");
    EXPECT_EQ(robot->getComponent<QiuRobotMonster>()->saPath, "flash");
    const auto zombie =
        make(R"({"name": "z", "components": [{"type": "ShieldZombieMonster", "go": "shield"}]})");
    ASSERT_TRUE(zombie && zombie->getComponent<ShieldZombieMonster>());
    EXPECT_EQ(zombie->getComponent<ShieldZombieMonster>()->goPath, "shield");
    const auto bat = make(R"({"name": "b", "components": [{"type": "BatDemonMonster"}]})");
    EXPECT_TRUE(bat && bat->getComponent<BatDemonMonster>());
    const auto ship = make(R"({"name": "s", "components": [
        {"type": "FeiTingMonster", "ma": "hull", "ap": "guns"}]})");
    ASSERT_TRUE(ship && ship->getComponent<FeiTingMonster>());
    EXPECT_EQ(ship->getComponent<FeiTingMonster>()->maPath, "hull");
    EXPECT_EQ(ship->getComponent<FeiTingMonster>()->apPath, "guns");
    const auto preview = make(R"({"name": "p", "components": [{"type": "TestEnemy", "action": "skill1"}]})");
    ASSERT_TRUE(preview && preview->getComponent<TestEnemy>());
    EXPECT_EQ(preview->getComponent<TestEnemy>()->action, "skill1");
}

TEST_F(MonsterSkillKindsFixture, TheSkillShotLeavesFromTheSkillAnchorOrElseFromTheAttackStart) {
    struct Case {
        const char* name;
        bool anchor;
        float x;
    };
    // Both x values are offsets from the robot, and they differ in sign, so the one start cannot
    // be mistaken for the other.
    const Case cases[] = {
        {"the skill anchor", true, 0.5f},
        {"no skill anchor: the attack start", false, -0.25f},
    };
    for (const Case& c : cases) {
        // The text brings its own leading comma, so the list of children is valid JSON with or
        // without the anchor.
        const std::string anchor = c.anchor ? R"(, {"name": "skillAtkPos", "position": [0.5, 0, 0]})" : "";
        const std::string json = R"({"name": "monster",
            "components": [{"type": "QiuRobotMonster", "AttackStartPos": "muzzle"}],
            "children": [{"name": "muzzle", "position": [-0.25, 0, 0]})" +
                                 anchor + "]}";
        const auto object = engine::ObjectTemplate::parse(json, c.name)->instantiate(nullptr);
        const auto robot = object->getComponent<QiuRobotMonster>();
        // The robot comes from a template and not from the kind helper, so the steps of that
        // helper are repeated here, along with the link to the level. They come before AddEnemy
        // and the frame that starts it.
        robot->currentLevel = level;
        robot->id = kMonsterRow;
        robot->mgcY = 1;
        robot->setWaypointPath(level->sharedGraph());
        level->AddEnemy(robot);
        frame();
        // The soldier has the robot's own x, so a sideways offset of the beam can only come from
        // its starting point.
        const auto s = soldier(robot->transform().position() + engine::Vector3{0, 0, -3});
        robot->createSkill1Effect(10, 0, robot, s);
        const auto beams = shown<BaseEffectGuangQiu>();
        ASSERT_EQ(beams.size(), 1u) << c.name;
        EXPECT_NEAR(beams[0]->transform().position().x, robot->transform().position().x + c.x, 1e-4f)
            << c.name;
        effects().removeAll();
        robot->DestroySelf();
        s->DestroySelf();
        frame();
    }
}

// Writes what it is told to play through playAction.
class ActionRecorder final : public UnitAnimation {
public:
    // Only the name is kept. A repeated call would add a second entry, which is how the test
    // notices a clip played twice.
    void playAction(const std::string& action, int /*layer*/, int /*normalizedTime*/) override {
        actions.push_back(action);
    }
    std::vector<std::string> actions;

protected:
    // Does nothing on purpose: the base class's own awake is not run on this bare object.
    void awake() override {}
};

// An action is played when it changes, not on each frame. The second frame after idle and after
// attack would add a duplicate entry if the previewer did not remember what it last played.
TEST_F(MonsterSkillKindsFixture, TheClipPreviewerPlaysEachNewActionOnce) {
    const auto object = engine::GameObject::create("preview");
    const auto clips = object->addComponent<ActionRecorder>();
    const auto preview = object->addComponent<TestEnemy>();
    frame();
    frame();
    EXPECT_EQ(clips->actions, (std::vector<std::string>{"idle"}));
    preview->action = "attack";
    frame();
    frame();
    preview->action = "walk";
    frame();
    EXPECT_EQ(clips->actions, (std::vector<std::string>{"idle", "attack", "walk"}));
}

} // namespace
} // namespace battle
