/*
 * Checks what each tower class launches and how it aims, mostly by firing single shots by hand
 * instead of waiting for the attack cycle. Set-up supplies config rows, skills, effect templates
 * and a recording sound source. A test then builds towers, calls createAttackEffect or a search
 * directly, and reads the resulting effects back from the scene. Random outcomes are either forced
 * through a buff chance of 0 or 1, or predicted from a copy of the battle's random stream. Buff
 * statuses, the skill registry and the audio settings outlive a single test, so tear-down has to
 * put them back.
 */
#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/effects/EffectAddHp.h"
#include "battle/effects/EffectFeiJian.h"
#include "battle/effects/EffectFireLine.h"
#include "battle/effects/EffectFireLineA.h"
#include "battle/effects/EffectGuangShu.h"
#include "battle/effects/EffectLifeOver.h"
#include "battle/effects/EffectMissileTower.h"
#include "battle/effects/EffectPaoDan.h"
#include "battle/effects/EffectPoison.h"
#include "battle/effects/EffectShuiPao.h"
#include "battle/skills/GatlingTowerSkillA.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillRegistry.h"
#include "battle/skills/SkillSlot.h"
#include "battle/towers/AcidTower.h"
#include "battle/towers/ArrowTower.h"
#include "battle/towers/AttackPos.h"
#include "battle/towers/BeamTower.h"
#include "battle/towers/BlackTower.h"
#include "battle/towers/BlackWaterTower.h"
#include "battle/towers/CannonTower.h"
#include "battle/towers/FeiJianTower.h"
#include "battle/towers/FlamesTower.h"
#include "battle/towers/GatlingTower.h"
#include "battle/towers/HolyWaterTower.h"
#include "battle/towers/IceTower.h"
#include "battle/towers/IcemanTower.h"
#include "battle/towers/JinPuppetTower.h"
#include "battle/towers/MissileTower.h"
#include "battle/towers/MusketeerTower.h"
#include "battle/towers/ReflectionDamageTower.h"
#include "battle/towers/ThornsTower.h"
#include "battle/towers/VineTower.h"
#include "battle/towers/WhiteTower.h"
#include "battle/towers/WizardTower.h"
#include "battle/units/UnitAnimation.h"
#include "data/BuffType.h"
#include "engine/audio/AudioDevice.h"
#include "library/sound/AudioManager.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/TowerFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace battle {
namespace {

using data::BuffType;
using data::GameGlobalData;

const std::string kRoot = "assets/gamelogic/res/prefab/effect/";

// Writes down every sound key asked for and plays none.
class HeardSounds final : public library::IAudioConfig {
public:
    std::shared_ptr<const library::AudioClipConfig>
    getAudioClipConfig(const std::string& key) const override {
        keys.push_back(key);
        return nullptr;
    }
    // Mutable because the interface makes the lookup const while recording the key changes this
    // list.
    mutable std::vector<std::string> keys;
};

// A skill that stands in for a kind built elsewhere, telling its rally-point moves.
class StandInSkill final : public Skill {
public:
    using Skill::Skill;
    // Only counts, so a test can tell the one skill that was notified (1) from the others in the
    // slot (0).
    void rallPointChange() override { ++rallyMoves; }
    int rallyMoves = 0;
};

// Gives the tests two ends to work with: made builds a tower, shots finds what it launched. Since
// shots searches the whole scene, a test that loops has to clear effects between rounds or it
// counts earlier shots again.
class TowerKindsTest : public TowerFixture {
protected:
    static constexpr int kGatlingSkill = GatlingTowerSkillA::kId;

    // Rows and skills are added before the battle starts, and the audio source is set before the
    // audio manager is initialised. A new row or skill belongs above startBattle.
    void SetUp() override {
        TowerFixture::SetUp();
        // WhiteTower switches to id 10062 whatever row it was built from, so that row has to
        // exist.
        addTowerRow(10062, 1, 20, 30, 1.2f, 3.5f, 0, 1);
        // Covers every skill id that the table of kinds expects, from 1014 to 1031.
        for (int id = 1014; id <= 1031; ++id) {
            addSkill(id, 30, 3.0f, 10, 10);
            if (id != kGatlingSkill) {
                SkillRegistry::add(id, [id](int lv, const std::shared_ptr<GameEntity>& owner) {
                    return std::make_shared<StandInSkill>(id, lv, owner);
                });
            }
        }
        // The volley: a long cool-down and a steady 5 at everything within 1.5 of its point.
        auto& volley = addSkill(kGatlingSkill, 300, 3.0f, 5, 5);
        volley.set_attackarea(1.5f);
        startBattle();
        bundles.add("battle", tests::shippedEntries({"effect"}));
        bundles.install();
        // Effects are pooled, and this tells the pool how to build a new one from its prefab path,
        // here out of the bundle installed just above.
        library::EffectPool::setTemplateSource(&flow::GameControl::instantiate);
        library::AudioManager::configs = heard;
        library::AudioManager::init();
        library::AudioManager::toggleAudio(true, true);
    }
    // Undoes the changes that would leak into the next test, with the base fixture's own tear-down
    // last.
    void TearDown() override {
        library::AudioManager::reset();
        library::AudioManager::configs = nullptr;
        // These four are the statuses that tests in this fixture raise. A test that raises another
        // one must have it cleared here as well, or later tests would inherit the boost.
        GameGlobalData::SetStatus(BuffType::knockbackPercentage, 0);
        GameGlobalData::SetStatus(BuffType::FatalBlowPercentage, 0);
        GameGlobalData::SetStatus(BuffType::CannonballSplashDamage, 0);
        GameGlobalData::SetStatus(BuffType::VenomCorrosionDamage, 0);
        SkillRegistry::reset();
        TowerFixture::TearDown();
    }

    // Builds the kind on the metal row and runs a frame, so the tower has been through its first
    // update when the caller sees it. The result is typed as the base class on purpose: every
    // instance then has the same signature and fits the tables of member pointers below.
    template <class T>
    std::shared_ptr<Tower> made() {
        auto t = tower<T>(kMetal);
        frame();
        return t;
    }

    // The running shots of kind E, in the order they were launched.
    template <class E>
    std::vector<std::shared_ptr<E>> shots() {
        std::vector<std::shared_ptr<E>> found;
        for (const auto& root : scene.rootObjects()) {
            // Inactive objects are passed over, so an effect that is switched off but still in the
            // scene is not counted as a shot.
            if (!root->activeSelf()) {
                continue;
            }
            // Being in the scene is not enough: the effect must also be registered with the
            // running effects. After effects().removeAll() the list therefore starts empty again.
            if (auto e = root->getComponent<E>(); e && effects().contains(e)) {
                found.push_back(e);
            }
        }
        return found;
    }
    template <class E>
    std::vector<std::string> shotPaths() {
        std::vector<std::string> paths;
        for (const auto& e : shots<E>()) {
            paths.push_back(e->path);
        }
        return paths;
    }
    // Lists id and level in slot order, so comparing it with the table checks the order too. Along
    // the way it checks that no skill is set to release by itself.
    std::vector<std::pair<int, int>> skillsOf(const Tower& t) const {
        std::vector<std::pair<int, int>> found;
        // A tower without a skill slot yields an empty list, the same as one with an empty slot;
        // the table writes both as {}.
        for (int i = 0; t.skills && i < static_cast<int>(t.skills->skills().size()); ++i) {
            const auto s = t.skills->GetSkillByIndex(i);
            found.emplace_back(s->ID, s->level);
            EXPECT_FALSE(s->isAutoRelease) << "skill " << s->ID << " waits for a purchase";
        }
        return found;
    }

    tests::BundleFolder bundles;
    // Shared with AudioManager::configs, so the tests read the very list that the manager's
    // requests fill.
    std::shared_ptr<HeardSounds> heard = std::make_shared<HeardSounds>();
    // Being a member, the device is destroyed only after TearDown has run, and so it is still open
    // when the audio manager is reset.
    std::unique_ptr<engine::AudioDevice> device = engine::AudioDevice::open(true);
};

// Walks one table row per kind through the same steps: build, compare settings, fire once, compare
// the prefab path, play the attack sound. A new tower kind is covered by adding a row.
TEST_F(TowerKindsTest, EachKindSetsItsDamageTypeRangeSkillsShotAndSound) {
    using Make = std::shared_ptr<Tower> (TowerKindsTest::*)();
    using Shots = std::vector<std::string> (TowerKindsTest::*)();
    // The two member pointers choose the tower class to build and the effect class to look for,
    // which lets one loop serve all kinds. An empty sound means that PlayAttackSound must ask for
    // no key at all.
    struct Case {
        const char* name;
        Make make;
        int damageType;
        bool findFly;
        std::vector<std::pair<int, int>> skills;
        Shots shot;
        std::string path;
        std::string sound;
    };
    const std::string beam = kRoot + "jiguang.prefab";
    const std::string shard = kRoot + "towerEffect/bingci.prefab";
    const Case cases[] = {
        {"AcidTower",
         &TowerKindsTest::made<AcidTower>,
         0,
         false,
         {{1030, 0}},
         &TowerKindsTest::shotPaths<EffectFireLineA>,
         kRoot + "towerEffect/tuxi.prefab",
         ""},
        {"ArrowTower",
         &TowerKindsTest::made<ArrowTower>,
         0,
         true,
         {},
         &TowerKindsTest::shotPaths<BaseEffectGuangQiu>,
         kRoot + "arrow.prefab",
         "shejian"},
        {"BeamTower",
         &TowerKindsTest::made<BeamTower>,
         1,
         true,
         {},
         &TowerKindsTest::shotPaths<EffectGuangShu>,
         beam,
         "guangshufashe"},
        {"BlackTower",
         &TowerKindsTest::made<BlackTower>,
         1,
         true,
         {},
         &TowerKindsTest::shotPaths<EffectGuangShu>,
         beam,
         "guangshufashe"},
        {"BlackWaterTower",
         &TowerKindsTest::made<BlackWaterTower>,
         1,
         false,
         {{1026, 0}},
         &TowerKindsTest::shotPaths<EffectShuiPao>,
         kRoot + "towerEffect/shuipao.prefab",
         "shuipao"},
        {"CannonTower",
         &TowerKindsTest::made<CannonTower>,
         0,
         false,
         {},
         &TowerKindsTest::shotPaths<EffectPaoDan>,
         kRoot + "paodan.prefab",
         "huopao"},
        {"FeiJianTower",
         &TowerKindsTest::made<FeiJianTower>,
         0,
         true,
         {{1014, 0}, {1015, 0}},
         &TowerKindsTest::shotPaths<EffectFeiJian>,
         kRoot + "towerEffect/feijian.prefab",
         ""},
        {"FlamesTower",
         &TowerKindsTest::made<FlamesTower>,
         0,
         false,
         {{1029, 0}},
         &TowerKindsTest::shotPaths<EffectFireLine>,
         kRoot + "towerEffect/fireLine.prefab",
         ""},
        {"GatlingTower",
         &TowerKindsTest::made<GatlingTower>,
         0,
         true,
         {{1028, 1}},
         &TowerKindsTest::shotPaths<BaseEffectGuangQiu>,
         kRoot + "towerEffect/zidan.prefab",
         "gatling"},
        {"HolyWaterTower",
         &TowerKindsTest::made<HolyWaterTower>,
         1,
         false,
         {},
         &TowerKindsTest::shotPaths<EffectPoison>,
         kRoot + "duyao.prefab",
         "shuipao"},
        {"IcemanTower",
         &TowerKindsTest::made<IcemanTower>,
         1,
         true,
         {{1027, 0}},
         &TowerKindsTest::shotPaths<BaseEffectGuangQiu>,
         shard,
         "sou"},
        {"IceTower",
         &TowerKindsTest::made<IceTower>,
         1,
         true,
         {{1025, 0}},
         &TowerKindsTest::shotPaths<BaseEffectGuangQiu>,
         shard,
         "sou"},
        {"JinPuppetTower",
         &TowerKindsTest::made<JinPuppetTower>,
         1,
         true,
         {{1018, 0}},
         &TowerKindsTest::shotPaths<EffectGuangShu>,
         beam,
         "guangshufashe"},
        {"MissileTower",
         &TowerKindsTest::made<MissileTower>,
         0,
         false,
         {{1031, 0}},
         &TowerKindsTest::shotPaths<EffectMissileTower>,
         kRoot + "towerEffect/paodan1.prefab",
         "huopao"},
        {"MusketeerTower",
         &TowerKindsTest::made<MusketeerTower>,
         0,
         true,
         {{1023, 0}, {1024, 0}},
         &TowerKindsTest::shotPaths<BaseEffectGuangQiu>,
         kRoot + "towerEffect/zidan.prefab",
         "huoqiang"},
        {"ReflectionDamageTower",
         &TowerKindsTest::made<ReflectionDamageTower>,
         1,
         true,
         {{1016, 0}, {1017, 0}},
         &TowerKindsTest::shotPaths<EffectGuangShu>,
         beam,
         "guangshufashe"},
        {"ThornsTower",
         &TowerKindsTest::made<ThornsTower>,
         0,
         true,
         {{1019, 0}, {1020, 0}},
         &TowerKindsTest::shotPaths<BaseEffectGuangQiu>,
         kRoot + "arrow.prefab",
         "shejian"},
        {"VineTower",
         &TowerKindsTest::made<VineTower>,
         0,
         true,
         {{1021, 0}, {1022, 0}},
         &TowerKindsTest::shotPaths<BaseEffectGuangQiu>,
         kRoot + "arrow.prefab",
         "shejian"},
        {"WhiteTower",
         &TowerKindsTest::made<WhiteTower>,
         1,
         true,
         {},
         &TowerKindsTest::shotPaths<EffectGuangShu>,
         beam,
         "guangshufashe"},
        {"WizardTower",
         &TowerKindsTest::made<WizardTower>,
         1,
         false,
         {},
         &TowerKindsTest::shotPaths<EffectPoison>,
         kRoot + "duyao.prefab",
         "shuipao"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        effects().removeAll();
        auto foe = monster({1, 0, 0});
        auto t = (this->*c.make)();
        ASSERT_NE(t->getTowerConfig(), nullptr);
        // The first pass ends with updateAttr, so the second one sees the recomputed values. It
        // fails if recomputing puts back a value from the config row over one that the kind sets
        // itself, such as the damage type.
        for (const char* when : {"after set-up", "after a recomputation"}) {
            SCOPED_TRACE(when);
            EXPECT_EQ(t->DamageType, c.damageType);
            EXPECT_EQ(t->findFly, c.findFly);
            EXPECT_EQ(skillsOf(*t), c.skills);
            t->updateAttr();
        }
        t->target = foe;
        t->createAttackEffect(10, t->DamageType, t, foe);
        const auto paths = (this->*c.shot)();
        ASSERT_FALSE(paths.empty());
        // The number of shots is left open, since some kinds launch several at once (the musketeer
        // two, for example). There must be at least one, and all must use the expected prefab.
        for (const auto& path : paths) {
            EXPECT_EQ(path, c.path);
        }
        // Drops whatever keys were asked for while building and firing, so that only the request
        // made by PlayAttackSound is compared.
        heard->keys.clear();
        t->PlayAttackSound();
        EXPECT_EQ(heard->keys,
                  c.sound.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sound});
        // Both units go before the next row, otherwise a later tower would share the field with
        // this monster.
        engine::GameObject::destroy(t->gameObjectPtr());
        engine::GameObject::destroy(foe->gameObjectPtr());
        frame();
    }
}

// Both towers are built on the metal row, yet must end up with ids 10061 and 10062. The last check
// shows that the config lookup follows the new id and not the row they were built from.
TEST_F(TowerKindsTest, TheMapsBeamsTakeTheirOwnRowsWhateverIdTheyCarried) {
    const auto black = made<BlackTower>();
    const auto white = made<WhiteTower>();
    EXPECT_EQ(black->id, 10061);
    EXPECT_EQ(white->id, 10062);
    EXPECT_EQ(black->getTowerConfig()->id(), 10061);
}

TEST_F(TowerKindsTest, GatlingFiresSixFifthsTwoStepsApartWhileItsVolleyCools) {
    auto foe = monster({1, 0, 0});
    auto t = tower<GatlingTower>(kMetal);
    frame();
    ASSERT_NE(t->skill, nullptr);
    EXPECT_EQ(t->skills->GetSkillByIndex(0), t->skill) << "kept in the slot too";
    // Set by hand to keep the volley out of the way: while the skill cools, a shot falls back to
    // the six ordinary bullets. The next test leaves it unset and gets the volley instead.
    t->skill->isCooling = true;
    tests::LogCapture log;
    t->createAttackEffect(50, 0, t, foe);
    auto bullets = shots<BaseEffectGuangQiu>();
    ASSERT_EQ(bullets.size(), 6u);
    // Sorted by delay so that the checks do not depend on the order of objects in the scene.
    std::sort(bullets.begin(), bullets.end(),
              [](const auto& a, const auto& b) { return a->delay < b->delay; });
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        // The delays run 0, 2, 4, 6, 8, 10.
        EXPECT_EQ(bullets[i]->delay, static_cast<int>(2 * i));
        // The factor is the float 0.2 widened to double. The double 0.2 would be off by about
        // 1.5e-7 here, far more than this comparison allows. Each bullet carries about 10, so the
        // six together deal about 60 for a shot of 50.
        EXPECT_DOUBLE_EQ(bullets[i]->damage, 50 * 0.20000000298023224);
        EXPECT_EQ(bullets[i]->damageType, 0);
        EXPECT_EQ(bullets[i]->enemy.get(), foe);
    }
    EXPECT_FALSE(log.contains("释放加特林技能"));
}

// The volley strikes around the target, within 1.5 of it. The second monster is about 0.71 from
// the first and is hit; the third is 1.8 away and is spared, although it stands on the same side
// of the tower.
TEST_F(TowerKindsTest, GatlingShotWhereTheVolleyFiresLeavesNoBulletOfItsOwn) {
    auto near = monster({1, 0, 0});
    auto beside = monster({1.5f, 0, 0.5f});
    auto far = monster({2.8f, 0, 0});
    auto t = tower<GatlingTower>(kMetal);
    frame();
    tests::LogCapture log;
    t->createAttackEffect(50, 0, t, near);
    EXPECT_EQ(log.count("释放加特林技能"), 1u);
    EXPECT_TRUE(t->skill->isCooling);
    std::vector<std::shared_ptr<GameEntity>> struck;
    for (const auto& b : shots<BaseEffectGuangQiu>()) {
        // The skill's damage range is 5 to 5, so the roll is fixed and level 1 adds a tenth: 5 x
        // 1.1 = 5.5. A fifth of the shot would have been 10.
        EXPECT_DOUBLE_EQ(b->damage, 5 * static_cast<double>(1 + 0.1f))
            << "the volley's own roll at level 1, no fifth of the shot";
        EXPECT_EQ(b->delay, 0);
        struck.push_back(b->enemy.get());
    }
    // The count comes first because the two lookups below would still pass if a third unit had
    // been struck as well.
    EXPECT_EQ(struck.size(), 2u) << "a bullet per unit around the target, none at "
                                 << far->gameObject().name();
    EXPECT_NE(std::find(struck.begin(), struck.end(), near), struck.end());
    EXPECT_NE(std::find(struck.begin(), struck.end(), beside), struck.end());
}

// Fills the skill's target list around one monster, destroys that monster, then releases the skill
// with another one in reach. The new monster is 3 away from the old point, outside the 1.5 area,
// so only a fresh search can find it.
TEST_F(TowerKindsTest, GatlingAutoReleaseSearchesItsAreaAgainInsteadOfFiringAtAStaleList) {
    auto far = monster({-2.5f, 0, 0});
    auto t = tower<GatlingTower>(kMetal);
    frame();
    // An area left by a volley long ago, around a point where only `far` stands.
    t->skill->findAttackAreaTarget(far->transform().position());
    // Makes sure the list really was filled; with an empty one the test would prove nothing about
    // old entries.
    ASSERT_EQ(t->skill->areaTargets.size(), 1u);
    engine::GameObject::destroy(far->gameObjectPtr());
    frame();
    auto near = monster({0.5f, 0, 0});
    ASSERT_TRUE(t->skill->ReleaseSkill());
    const auto bullets = shots<BaseEffectGuangQiu>();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->enemy.get(), near);
}

// Both kinds split a shot into two halves, each with its own muzzle and its own knock-back roll.
// The rolls are predicted from the seed, and the muzzles are told apart by their x position.
TEST_F(TowerKindsTest, TheDoubleShotsHalvesLeaveTheirOwnMuzzlesWithTheirOwnKnockBackRolls) {
    GameGlobalData::SetStatus(BuffType::knockbackPercentage, 0.5f);
    // Guards against an empty proof: if both rolls came out equal for every seed, code that rolled
    // once for the pair would pass too.
    bool sawDifferentRolls = false;
    for (const bool musketeer : {true, false}) {
        SCOPED_TRACE(musketeer ? "MusketeerTower" : "VineTower");
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            effects().removeAll();
            // Seeded before the units are built, so everything the battle draws in this round
            // follows from the seed.
            flow::GameControl::setBattleSeed(seed);
            auto foe = monster({1, 0, 0});
            std::shared_ptr<Tower> t;
            std::weak_ptr<engine::GameObject> muzzles[2];
            // Generic because the muzzle fields are reached through each kind's own type, not
            // through the Tower pointer that the rest of the loop uses. It must run before the
            // shot, which reads the two muzzles.
            const auto arm = [&](auto& kind) {
                for (int i = 0; i < 2; ++i) {
                    auto point = engine::GameObject::create("muzzle");
                    point->transform().setParent(&kind.transform(), false);
                    point->transform().setLocalPosition({i == 0 ? -0.3f : 0.3f, 0, 0.6f});
                    muzzles[i] = point;
                }
                kind.attackStartPos1 = muzzles[0];
                kind.attackStartPos2 = muzzles[1];
            };
            if (musketeer) {
                auto kind = tower<MusketeerTower>(kMetal, {2, 0, 0});
                arm(*kind);
                t = kind;
            } else {
                auto kind = tower<VineTower>(kMetal, {2, 0, 0});
                arm(*kind);
                t = kind;
            }
            frame();
            // A copy, so drawing from it leaves the battle's stream where it was and the tower
            // gets the same two values. It is taken after the frame and right before the shot; any
            // draw in between would shift the prediction.
            engine::RandomStream ahead = t->battle().random();
            // A half knocks back when its draw is below the chance of 0.5. The first draw belongs
            // to the half from the first muzzle, so the order of these two lines matters.
            const bool first = ahead.value() < 0.5f;
            const bool second = ahead.value() < 0.5f;
            sawDifferentRolls = sawDifferentRolls || first != second;
            t->createAttackEffect(40, 0, t, foe);
            auto halves = shots<BaseEffectGuangQiu>();
            ASSERT_EQ(halves.size(), 2u);
            // The first half from the first muzzle, on the left.
            std::sort(halves.begin(), halves.end(), [](const auto& a, const auto& b) {
                return a->transform().position().x < b->transform().position().x;
            });
            const std::string path = kRoot + (musketeer ? "towerEffect/zidan.prefab" : "arrow.prefab");
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(halves[i]->path, path);
                // The shot's 40 is shared equally between the halves.
                EXPECT_DOUBLE_EQ(halves[i]->damage, 20);
                EXPECT_EQ(halves[i]->back, i == 0 ? first : second);
            }
            // The tower stands at x = 2 with muzzles 0.3 to either side, which gives 1.7 and 2.3.
            EXPECT_FLOAT_EQ(halves[0]->transform().position().x, 1.7f);
            EXPECT_FLOAT_EQ(halves[1]->transform().position().x, 2.3f);
            engine::GameObject::destroy(t->gameObjectPtr());
            engine::GameObject::destroy(foe->gameObjectPtr());
            frame();
        }
    }
    EXPECT_TRUE(sawDifferentRolls) << "the seeds should show the two rolls apart";
}

// Uses the chances 0 and 1 so that no roll is left to luck. Each shot is handed 0 damage, as after
// a dodge, so any damage on the beam can only come from the fatal blow.
TEST_F(TowerKindsTest, TheFatalBlowCarriesTheFatalAmountAndItsMarkEvenWhenDodged) {
    for (const float chance : {0.0f, 1.0f}) {
        GameGlobalData::SetStatus(BuffType::FatalBlowPercentage, chance);
        for (const auto make : {&TowerKindsTest::made<BeamTower>, &TowerKindsTest::made<JinPuppetTower>,
                                &TowerKindsTest::made<ReflectionDamageTower>}) {
            SCOPED_TRACE(chance);
            effects().removeAll();
            auto foe = monster({1, 0, 0});
            auto t = (this->*make)();
            // A dodged cycle hands 0 to the shot.
            t->createAttackEffect(0, t->DamageType, t, foe);
            const auto beams = shots<EffectGuangShu>();
            ASSERT_EQ(beams.size(), 1u);
            EXPECT_DOUBLE_EQ(beams[0]->damage, chance > 0 ? 999999999.0 : 0.0);
            const auto marks = shots<EffectLifeOver>();
            // The mark appears only together with the fatal amount; an ordinary beam leaves none.
            ASSERT_EQ(marks.size(), chance > 0 ? 1u : 0u);
            if (!marks.empty()) {
                EXPECT_EQ(marks[0]->path, kRoot + "jisha.prefab");
                EXPECT_EQ(marks[0]->TotalFrame(), 30);
                // The mark is placed 0.5 further along z than the monster's hit position.
                EXPECT_FLOAT_EQ(marks[0]->transform().position().z, foe->getHitPos().position().z + 0.5f);
            }
            engine::GameObject::destroy(t->gameObjectPtr());
            engine::GameObject::destroy(foe->gameObjectPtr());
            frame();
        }
    }
}

TEST_F(TowerKindsTest, TheSwordStrikesOnArrivalWithTypeZeroAndMayStrikeFatallyWhenDodged) {
    // More health than a fatal blow takes, so the monster survives with 1000000001 left and the
    // exact amount can be read from its health.
    auto foe = monster({1, 0, 0}, 2e9);
    auto t = tower<FeiJianTower>(kSteady);
    frame();
    // The second argument marks the strike as dodged. The fatal chance is still 0 at this point,
    // so nothing may be taken.
    t->damageEnemy(foe, true);
    EXPECT_DOUBLE_EQ(foe->hp(), 2e9) << "a dodged sword deals nothing";
    GameGlobalData::SetStatus(BuffType::FatalBlowPercentage, 1.0f);
    t->damageEnemy(foe, true);
    EXPECT_DOUBLE_EQ(foe->hp(), 2e9 - 999999999.0);
    EXPECT_EQ(shots<EffectLifeOver>().size(), 1u);
}

// Puts a monster in each of eight directions in turn, lets the tower update, and reads the facing.
// A shot fired by hand then shows which muzzle was used.
TEST_F(TowerKindsTest, TurretsTurnTowardsTheirTargetAndShootFromThatDirectionsMuzzle) {
    struct Direction {
        engine::Vector3 at;
        int dir;
    };
    // Directions are numbered in steps of 45 degrees. Number 0 lies between +x and +z, 1 is
    // straight along +z, 3 is -x, 5 is -z, and 7 is +x.
    const Direction around[] = {{{1, 0, 0}, 7},        {{0.8f, 0, 0.8f}, 0}, {{0, 0, 1}, 1},
                                {{-0.8f, 0, 0.8f}, 2}, {{-1, 0, 0}, 3},      {{-0.8f, 0, -0.8f}, 4},
                                {{0, 0, -1}, 5},       {{0.8f, 0, -0.8f}, 6}};
    auto t = tower<WizardTower>(kMetal);
    auto ap = t->gameObject().addComponent<AttackPos>();
    for (int i = 0; i < 8; ++i) {
        auto point = engine::GameObject::create("muzzle" + std::to_string(i));
        point->transform().setParent(&t->transform(), false);
        // Each muzzle has its own x, a tenth of its index, so the start of a shot identifies it.
        // The tower stands at the origin: a monster at +z gives direction 1 and a flask at x =
        // 0.1.
        point->transform().setLocalPosition({0.1f * static_cast<float>(i), 0, 0.5f});
        ap->addPos(point->transform());
    }
    t->ap = ap;
    frame();
    for (const auto& d : around) {
        SCOPED_TRACE(d.dir);
        effects().removeAll();
        auto foe = monster(d.at);
        t->target = foe;
        // The turret turns inside this update, so it has to run after the target is set and before
        // the shot that relies on the new direction.
        t->OnFrameUpdate();
        EXPECT_EQ(t->_dir, d.dir);
        // Only the shot fired here is looked at, not one the step may have fired.
        effects().removeAll();
        t->createAttackEffect(10, 1, t, foe);
        const auto flasks = shots<EffectPoison>();
        ASSERT_EQ(flasks.size(), 1u);
        EXPECT_FLOAT_EQ(flasks[0]->transform().position().x, 0.1f * static_cast<float>(d.dir));
        engine::GameObject::destroy(foe->gameObjectPtr());
        frame();
    }
}

// Whether a turret follows its target depends on who is alive, and the rule differs by kind. The
// wizard and the black water tower stop when they are dead themselves, the flames go by the
// target's life, and the Gatling turns regardless.
TEST_F(TowerKindsTest, EachTurretTurnsOnlyWhenItsGuardHolds) {
    using Make = std::shared_ptr<Tower> (TowerKindsTest::*)();
    struct Case {
        const char* name;
        Make make;
        bool towerDead, targetDead, turns;
    };
    const Case cases[] = {
        // A dead tower's step leaves its target set, dead or not, for the guard to judge.
        {"a dead wizard keeps its face", &TowerKindsTest::made<WizardTower>, true, false, false},
        {"a live wizard turns", &TowerKindsTest::made<WizardTower>, false, false, true},
        {"a dead black water keeps its face", &TowerKindsTest::made<BlackWaterTower>, true, false, false},
        {"dead flames follow a live target", &TowerKindsTest::made<FlamesTower>, true, false, true},
        {"flames ignore a dead target", &TowerKindsTest::made<FlamesTower>, true, true, false},
        {"missiles ignore a dead target", &TowerKindsTest::made<MissileTower>, true, true, false},
        {"the Gatling follows even a dead target", &TowerKindsTest::made<GatlingTower>, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto foe = monster({0, 0, 1});
        // The cast is unchecked, so a kind added to the table must derive from TurretTower.
        auto t = std::static_pointer_cast<TurretTower>((this->*c.make)());
        // The monster stands at +z, which is direction 1. Starting from 7 makes the two outcomes
        // distinct: still 7 if the guard held the turret back, 1 if it turned.
        t->_dir = 7;
        t->target = foe;
        t->isDead = c.towerDead;
        foe->isDead = c.targetDead;
        t->OnFrameUpdate();
        EXPECT_EQ(t->_dir, c.turns ? 1 : 7);
        engine::GameObject::destroy(t->gameObjectPtr());
        engine::GameObject::destroy(foe->gameObjectPtr());
        frame();
    }
}

// Covers both halves of the tower's work: the search, which picks a soldier to heal or a monster
// to poison, and the shot, which follows the addHp flag left by that search.
TEST_F(TowerKindsTest, HolyWaterHealsTheNearestWoundedWaterSoldierElsePoisonsAMonster) {
    GameGlobalData::SetStatus(BuffType::VenomCorrosionDamage, 0.5f);
    auto foe = monster({1, 0, 0});
    auto t = tower<HolyWaterTower>(kMetal);
    const auto soldier = [&](engine::Vector3 at, int element, double hp) {
        auto s = unit<FakeSoldier>("soldier", at);
        s->WuXingID = element;
        s->maxHp = 100;
        s->setHp(hp);
        level->AddSolider(s);
        return s;
    };
    // Each of the others breaks one condition for being healed first. The full one is nearer but
    // unhurt, the fire one is nearer and hurt but of element 4, and farAway has less health than
    // the wounded one but stands farther off, so distance decides and not need.
    auto full = soldier({0.3f, 0, 0}, 3, 100);
    auto fire = soldier({0.4f, 0, 0}, 4, 50);
    auto wounded = soldier({1, 0, 1}, 3, 50);
    auto farAway = soldier({0, 0, 2.9f}, 3, 10);
    auto outside = soldier({0, 0, 3.1f}, 3, 10);
    frame();
    step();
    // Draw ahead: the search looks at soldiers only when its draw exceeds 0.1.
    for (int round = 0; round < 6; ++round) {
        // Copied anew in each round, because the search itself takes draws from the battle's
        // stream.
        engine::RandomStream ahead = t->battle().random();
        const bool soldiersFirst = ahead.value() > 0.1f;
        const auto found = t->FindTarget();
        // The flag must agree with the kind of target returned, since createAttackEffect later
        // reads it to choose between healing and poison.
        EXPECT_EQ(t->addHp, soldiersFirst);
        EXPECT_EQ(found,
                  soldiersFirst ? std::shared_ptr<GameEntity>(wounded) : std::shared_ptr<GameEntity>(foe));
    }
    effects().removeAll();
    // Set by hand so that the shot is tested without depending on another random search.
    t->addHp = true;
    t->createAttackEffect(12, t->DamageType, t, wounded);
    const auto heals = shots<EffectAddHp>();
    ASSERT_EQ(heals.size(), 1u);
    EXPECT_EQ(heals[0]->path, kRoot + "huixue.prefab");
    EXPECT_EQ(heals[0]->enemy.get(), wounded);
    EXPECT_DOUBLE_EQ(heals[0]->damage, 12);
    t->addHp = false;
    t->createAttackEffect(12, t->DamageType, t, foe);
    const auto flasks = shots<EffectPoison>();
    ASSERT_EQ(flasks.size(), 1u);
    EXPECT_EQ(flasks[0]->damageType, 1);
    // Half of the shot's 12, from the corrosion boost of 0.5.
    EXPECT_DOUBLE_EQ(flasks[0]->CorrosionDamage, 6);
    (void)full;
    (void)fire;
    (void)farAway;
    (void)outside;
}

TEST_F(TowerKindsTest, RallyPointMovesReachTheSummoningSkill) {
    using Make = std::shared_ptr<Tower> (TowerKindsTest::*)();
    // The number is the slot index of the skill that must be told. For the vine tower it is 1, its
    // second skill, so forwarding to the first slot by habit would fail.
    const std::pair<Make, int> cases[] = {{&TowerKindsTest::made<IcemanTower>, 0},
                                          {&TowerKindsTest::made<JinPuppetTower>, 0},
                                          {&TowerKindsTest::made<VineTower>, 1}};
    for (const auto& [make, index] : cases) {
        auto t = (this->*make)();
        t->RallPointChange();
        for (int i = 0; i < static_cast<int>(t->skills->skills().size()); ++i) {
            const auto s = std::static_pointer_cast<StandInSkill>(t->skills->GetSkillByIndex(i));
            EXPECT_EQ(s->rallyMoves, i == index ? 1 : 0) << s->ID;
        }
    }
}

TEST_F(TowerKindsTest, SkillSettingsTheKindsGiveTheirSkills) {
    const auto vine = made<VineTower>();
    EXPECT_FALSE(vine->skills->GetSkillById(1021)->findIsFly);
    EXPECT_TRUE(vine->skills->GetSkillById(1022)->findIsFly);
    const auto reflection = made<ReflectionDamageTower>();
    EXPECT_EQ(reflection->skills->GetSkillById(1016)->findWuXingType, 1);
    EXPECT_EQ(reflection->skills->GetSkillById(1017)->findWuXingType, 1);
}

TEST_F(TowerKindsTest, ShellsAndPoisonsCarryTheirBoosts) {
    GameGlobalData::SetStatus(BuffType::CannonballSplashDamage, 0.25f);
    GameGlobalData::SetStatus(BuffType::VenomCorrosionDamage, 0.5f);
    auto foe = monster({1, 0, 0});
    // Fired with a null shooter, which must be tolerated and must launch nothing.
    made<CannonTower>()->createAttackEffect(40, 1, nullptr, foe);
    EXPECT_TRUE(shots<EffectPaoDan>().empty()) << "no shot without a shooter";
    auto cannon = made<CannonTower>();
    // Type 1 is passed in, yet the shell must carry 0: the kind's own type wins over the argument.
    // The wizard below shows the reverse, with 0 passed and 1 expected.
    cannon->createAttackEffect(40, 1, cannon, foe);
    ASSERT_EQ(shots<EffectPaoDan>().size(), 1u);
    // A quarter of 40, as a flat amount and not as a factor. The poison works alike, with half of
    // 40 giving 20.
    EXPECT_FLOAT_EQ(shots<EffectPaoDan>()[0]->addSplashDamage, 10);
    EXPECT_EQ(shots<EffectPaoDan>()[0]->damageType, 0);
    auto wizard = made<WizardTower>();
    wizard->createAttackEffect(40, 0, wizard, foe);
    ASSERT_EQ(shots<EffectPoison>().size(), 1u);
    EXPECT_DOUBLE_EQ(shots<EffectPoison>()[0]->CorrosionDamage, 20);
    EXPECT_EQ(shots<EffectPoison>()[0]->damageType, 1);
}

// Looks at indices past the end of two separate lists, the AttackPos component's and the sword
// tower's own. Both must answer with the attack start and warn only once.
TEST_F(TowerKindsTest, AttackPointsOutsideTheirListsFallBackToTheAttackStartLoggedOnce) {
    // Without an attack-start anchor the attack start is the tower itself.
    // A row no other test here uses: the line is written once per template for the run.
    auto t = tower<FeiJianTower>(kWood, {3, 0, 1});
    auto ap = t->gameObject().addComponent<AttackPos>();
    auto point = engine::GameObject::create("p0");
    point->transform().setParent(&t->transform(), false);
    point->transform().setLocalPosition({0.5f, 0, 0});
    ap->addPos(point->transform());
    // The same point is added twice just to have a second entry that can be removed.
    ap->addPos(point->transform());
    frame();
    ap->removePos(1);
    // Capturing starts after the valid removal, so the two lines counted below belong to the two
    // invalid ones, index 1 of a one-entry list and index -1.
    tests::LogCapture log;
    ap->removePos(1);
    ap->removePos(-1);
    EXPECT_EQ(ap->pos().size(), 1u) << "removals outside the list change nothing";
    EXPECT_EQ(log.count("removePos"), 2u);
    // Index 0 is still valid and gives the point itself: tower x 3 plus the local 0.5.
    EXPECT_FLOAT_EQ(ap->getAttackPos(0).x, 3.5f);
    // Asks twice so that a warning repeated on each call would be counted as 2.
    for (int i = 0; i < 2; ++i) {
        const engine::Vector3 p = ap->getAttackPos(1);
        EXPECT_FLOAT_EQ(p.x, 3) << "the attack start, never the world origin";
        EXPECT_FLOAT_EQ(p.z, 1);
        const engine::Vector3 sword = t->getAttackPos(2);
        EXPECT_FLOAT_EQ(sword.x, 3);
    }
    EXPECT_EQ(log.count("AttackPos[1]"), 1u) << "one line per template";
    EXPECT_EQ(log.count("attackPos[2]"), 1u);
}

// Builds small objects from JSON and calls the animation adapter's methods directly, without a
// tower. Idle, run and dead must leave the flip-book still; an attack starts it only when the
// adapter names one.
TEST_F(TowerKindsTest, TheTowerAdaptersPlayTheirFlipBookOnAnAttackOnly) {
    struct Case {
        const char* name;
        std::string json;
        bool plays;
    };
    // The children shared by all three cases: a flip-book of two meshes under the name that the
    // adapters refer to. Automatic start is off, otherwise the book could be playing before any
    // adapter call.
    const std::string book = R"("children": [{"name": "book", "components": [{"type": "MeshFilter"},
        {"type": "MeshAnimation", "isAutoStart": false, "meshes": [{"plane": [1, 1]}, {"plane": [1, 1]}]}]}])";
    const Case cases[] = {
        {"a tower adapter with its attack flip-book",
         R"({"name": "a", "components": [{"type": "TowerUnitAnimation", "attackMA": "book"}], )" + book + "}",
         true},
        {"a tower adapter without one",
         R"({"name": "b", "components": [{"type": "TowerUnitAnimation"}], )" + book + "}", false},
        {"a beam adapter",
         R"({"name": "c", "components": [{"type": "BeamTowerAnimation", "ma": "book"}], )" + book + "}",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto object = engine::ObjectTemplate::parse(c.json, c.name)->instantiate(nullptr);
        ASSERT_NE(object, nullptr);
        const auto adapter = object->getComponent<UnitAnimation>();
        const auto flipBook = object->getComponentInChildren<flow::MeshAnimation>();
        ASSERT_NE(adapter, nullptr);
        ASSERT_NE(flipBook, nullptr);
        adapter->playIdle();
        adapter->playRun();
        adapter->playDead();
        // One check after all three calls is enough, because a book started by any of them would
        // be playing now.
        EXPECT_FALSE(flipBook->isPlaying());
        adapter->playAttack();
        EXPECT_EQ(flipBook->isPlaying(), c.plays);
    }
}

} // namespace
} // namespace battle
