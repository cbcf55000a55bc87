/*
 * Tests the bonuses and link effects that towers get from standing in element combinations: three
 * levels of one element, a pair of elements, or all five at one level. Placing or removing a tower
 * raises the tower-count event, whose handler works through the global transport in GameControl,
 * so the fixture keeps that pointer and its own wx on the same object. The transport then rebuilds
 * its sets, its lines and rings, and the towers' attributes. The last two tests use a bare
 * transport for prices, locks and the saved record.
 */
#include "battle/towers/WuXingTransport.h"

#include "battle/buffs/AddAttackSpeedBuff.h"
#include "battle/buffs/BuffSlot.h"
#include "battle/buffs/ShaLuJianBuff.h"
#include "battle/effects/EffectGuangQuan.h"
#include "battle/effects/EffectWuXingLine.h"
#include "data/GameLogicEventConst.h"
#include "tests/game/TowerFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace battle {
namespace {

// These numbers are also the unlock ids, and each lock sits at index id - 1. Their order is
// neither the order of the pairs nor that of the closed loop.
constexpr int kMetalE = 1;
constexpr int kWoodE = 2;
constexpr int kWaterE = 3;
constexpr int kFireE = 4;
constexpr int kEarthE = 5;

// Every element's line of three levels (10 to 20 attack, 30 steps, range 3), towers that take
// their bonuses from the controller's transport, and the transport listening to tower counts.
class WuXingTransportTest : public TowerFixture {
protected:
    // Water at level 2 is 10000 + 10 * 3 + 2 = 10032.
    static int rowId(int element, int lv) { return 10000 + 10 * element + lv; }

    void SetUp() override {
        TowerFixture::SetUp();
        for (int e = 1; e <= 5; ++e) {
            for (int l = 1; l <= 3; ++l) {
                addTowerRow(rowId(e, l), l, 10, 20, 1.0f, 3.0f, 100, e);
            }
        }
        // The pool builds its objects from the JSON below, so no asset files are needed for lines
        // and rings.
        library::EffectPool::setTemplateSource([](const std::string& path) {
            return engine::ObjectTemplate::parse(linkTemplate(path), path)->instantiate(nullptr);
        });
        startBattle();
        wx = std::make_shared<WuXingTransport>();
        // The listener reaches the transport through this global, while the tests look at wx. If
        // the two differed, the tests would inspect a transport that no tower event touches.
        flow::GameControl::wxT = wx;
        library::EventCenter::addListener(data::GameLogicEventConst::towerNum_change, handler());
    }

    void TearDown() override {
        // The handler is built anew here, so removal relies on two handlers of the same function
        // counting as equal. The listener goes before the transport it works on, and both go
        // before the base fixture is taken down.
        library::EventCenter::removeListener(data::GameLogicEventConst::towerNum_change, handler());
        flow::GameControl::wxT.reset();
        TowerFixture::TearDown();
    }

    static library::EventHandler handler() {
        return library::EventHandler::function(&flow::GameControl::towerNumChange);
    }

    // The two paths are read from a transport, so the templates follow its defaults. Any other
    // path falls back to the fixture's ordinary effect template.
    static std::string linkTemplate(const std::string& path) {
        if (path == WuXingTransport().path) {
            return R"({"name": "line1", "components": [{"type": "EffectWuXingLine"}, {"type": "LineRenderer"}]})";
        }
        if (path == WuXingTransport().path1) {
            return R"({"name": "guangquan", "components": [{"type": "EffectGuangQuan"}]})";
        }
        return effectTemplate(path);
    }

    // Results can be read straight after this call, because adding a tower recomputes the sets at
    // once. After RemoveTower the tests take a step() first.
    std::shared_ptr<Tower> put(int element, int lv, engine::Vector3 at) {
        return tower<Tower>(rowId(element, lv), at);
    }

    // The transport keeps lines and rings together in es; the cast picks out one kind and
    // preserves their order.
    std::vector<std::shared_ptr<EffectWuXingLine>> lines() const {
        std::vector<std::shared_ptr<EffectWuXingLine>> found;
        for (const auto& e : wx->es) {
            if (auto line = std::dynamic_pointer_cast<EffectWuXingLine>(e)) {
                found.push_back(line);
            }
        }
        return found;
    }

    std::vector<std::shared_ptr<EffectGuangQuan>> rings() const {
        std::vector<std::shared_ptr<EffectGuangQuan>> found;
        for (const auto& e : wx->es) {
            if (auto ring = std::dynamic_pointer_cast<EffectGuangQuan>(e)) {
                found.push_back(ring);
            }
        }
        return found;
    }

    static void expectAt(engine::Vector3 got, engine::Vector3 want) {
        EXPECT_NEAR(got.x, want.x, 1e-5f);
        EXPECT_NEAR(got.y, want.y, 1e-5f);
        EXPECT_NEAR(got.z, want.z, 1e-5f);
    }

    std::shared_ptr<WuXingTransport> wx;
    // Line points float this far above the towers they join, while rings are measured from the
    // tower's own position.
    const engine::Vector3 lift{0, 0.1f, 0};
};

TEST_F(WuXingTransportTest, SameElementTakesTheFirstOfEachLevelAndRaisesOnlyItsTopTower) {
    wx->unlockSameAttr(kWaterE);
    const auto a1 = put(kWaterE, 1, {0, 0, 0});
    put(kWaterE, 1, {1, 0, 0});
    const auto a2 = put(kWaterE, 2, {2, 0, 0});
    const auto a3 = put(kWaterE, 3, {3, 0, 0});
    const auto b3 = put(kWaterE, 3, {4, 0, 0});
    // Other elements' towers make no same-element set of water.
    put(kMetalE, 1, {5, 0, 0});

    // Two level-1 and two level-3 towers still give one line: the set takes the first tower of
    // each level, here a1, a2 and a3.
    ASSERT_EQ(lines().size(), 1u);
    const auto& points = lines()[0]->posArr;
    ASSERT_EQ(points.size(), 3u);
    expectAt(points[0], a1->transform().position() + lift);
    expectAt(points[1], a2->transform().position() + lift);
    expectAt(points[2], a3->transform().position() + lift);
    ASSERT_EQ(rings().size(), 1u);
    expectAt(rings()[0]->transform().position(), a3->transform().position());
    EXPECT_EQ(rings()[0]->color, wx->c1);

    // A spread of 10 gains 20 % on both ends; the second top tower keeps its row.
    EXPECT_DOUBLE_EQ(a3->minAttack, 10 + 10 * static_cast<double>(0.2f));
    // Both ends rise by 2, a fifth of the spread of 10, so 10 to 20 becomes 12 to 22. The share is
    // widened from float because 0.2f is not exactly 0.2 and the double comparison would notice.
    EXPECT_DOUBLE_EQ(a3->maxAttack, 20 + 10 * static_cast<double>(0.2f));
    EXPECT_DOUBLE_EQ(b3->minAttack, 10);
    EXPECT_DOUBLE_EQ(a1->minAttack, 10);
    // The bonus belongs to one particular tower, not to its row: b3 has the same element and level
    // and gets nothing.
    EXPECT_TRUE(wx->checkSameAddition(*a3));
    EXPECT_FALSE(wx->checkSameAddition(*b3));
}

TEST_F(WuXingTransportTest, EachElementGeneratesItsPartnerAtTheSameLevel) {
    struct Case {
        int a;
        int b;
    };
    // Metal water, wood fire, water wood, fire earth, earth metal.
    for (const Case c : {Case{kMetalE, kWaterE}, Case{kWoodE, kFireE}, Case{kWaterE, kWoodE},
                         Case{kFireE, kEarthE}, Case{kEarthE, kMetalE}}) {
        SCOPED_TRACE(c.a);
        // A new transport for each case starts with everything locked, so only the pair under test
        // can form. Both pointers are replaced before the first tower goes down.
        auto fresh = std::make_shared<WuXingTransport>();
        fresh->unlockAToB(c.a);
        wx = fresh;
        flow::GameControl::wxT = fresh;
        const auto from = put(c.a, 2, {0, 0, 10.0f * c.a});
        // Not paired: the partner element at another level.
        const auto other = put(c.b, 1, {1, 0, 10.0f * c.a});
        // The receiver comes last. Until then the partner element is present only at level 1,
        // which does not match the giver's level 2.
        const auto to = put(c.b, 2, {2, 0, 10.0f * c.a});
        ASSERT_EQ(lines().size(), 1u);
        expectAt(lines()[0]->posArr.at(0), from->transform().position() + lift);
        expectAt(lines()[0]->posArr.at(1), to->transform().position() + lift);
        ASSERT_EQ(rings().size(), 1u);
        // Rings lie at a different z for each kind of combination: 0 for a same-element set, 0.15
        // for a pair and 0.3 for the loop of five.
        expectAt(rings()[0]->transform().position(),
                 to->transform().position() + engine::Vector3{0, 0, 0.15f});
        EXPECT_EQ(rings()[0]->color, wx->c2);
        // A tenth of the 30 steps comes off, giving 27. Only the receiving tower gains; the giver
        // and the tower at the wrong level keep 30.
        EXPECT_EQ(to->attackInterval, 27);
        EXPECT_EQ(from->attackInterval, 30);
        EXPECT_EQ(other->attackInterval, 30);
        // Clears the field while this case's transport is still the global one, so that it sees
        // its towers go and the next case starts without leftovers.
        for (const auto& t : {from, other, to}) {
            level->RemoveTower(t);
        }
        step();
    }
}

TEST_F(WuXingTransportTest, TwoMetalAndOneWaterPairOnce) {
    wx->unlockAToB(kMetalE);
    const auto m1 = put(kMetalE, 1, {0, 0, 0});
    const auto m2 = put(kMetalE, 1, {1, 0, 0});
    const auto w = put(kWaterE, 1, {2, 0, 0});
    // The single water tower is used up by one metal tower, so the other gets no line and the
    // bonus is not applied twice: 27, not 24.
    EXPECT_EQ(lines().size(), 1u);
    EXPECT_EQ(w->attackInterval, 27);
    EXPECT_EQ(m1->attackInterval, 30);
    EXPECT_EQ(m2->attackInterval, 30);
}

TEST_F(WuXingTransportTest, FiveElementsCloseTheirLoopAndLeaveWithASale) {
    wx->unlockWuXingLevel(2);
    std::vector<std::shared_ptr<Tower>> t;
    // The level-2 tower of element e ends up at t[e - 1]; the level-1 towers are not kept, as they
    // must have no influence.
    for (int e = 1; e <= 5; ++e) {
        t.push_back(put(e, 2, {static_cast<float>(e), 0, static_cast<float>(e * e)}));
        // Level-1 towers of every element: their level is locked.
        put(e, 1, {static_cast<float>(e), 0, -5});
    }
    ASSERT_EQ(lines().size(), 1u);
    const auto& points = lines()[0]->posArr;
    ASSERT_EQ(points.size(), 6u);
    // The line runs metal, wood, earth, water, fire and then back to metal, which is why five
    // towers give six points.
    const int order[] = {kMetalE, kWoodE, kEarthE, kWaterE, kFireE, kMetalE};
    for (std::size_t i = 0; i < 6; ++i) {
        expectAt(points[i], t[static_cast<std::size_t>(order[i] - 1)]->transform().position() + lift);
    }
    const auto r = rings();
    ASSERT_EQ(r.size(), 5u);
    // Unlike the line, the rings come in the order of the element numbers, so ring i belongs to
    // t[i].
    for (std::size_t i = 0; i < 5; ++i) {
        expectAt(r[i]->transform().position(), t[i]->transform().position() + engine::Vector3{0, 0, 0.3f});
        EXPECT_EQ(r[i]->color, wx->c3);
        // A tenth of the row's range of 3 is added, giving 3.3, to the attack range and the search
        // range alike.
        EXPECT_FLOAT_EQ(t[i]->attackRange, 3.0f + 3.0f * 0.1f);
        EXPECT_FLOAT_EQ(t[i]->findTargetRange, 3.0f + 3.0f * 0.1f);
    }

    // Index 3 is the fire tower. Losing one member dissolves the whole set, so the other four must
    // drop back to a range of 3.
    level->RemoveTower(t[3]);
    step();
    EXPECT_TRUE(wx->es.empty());
    EXPECT_TRUE(wx->wuxingT.empty());
    for (std::size_t i = 0; i < 5; ++i) {
        if (i != 3) {
            EXPECT_FLOAT_EQ(t[i]->attackRange, 3.0f);
        }
    }
}

TEST_F(WuXingTransportTest, ALockedCombinationDrawsNothing) {
    // All fifteen towers stand here, so every combination is complete and only the locks hold it
    // back.
    for (int e = 1; e <= 5; ++e) {
        for (int l = 1; l <= 3; ++l) {
            put(e, l, {static_cast<float>(e), 0, static_cast<float>(l)});
        }
    }
    EXPECT_TRUE(wx->es.empty());
    EXPECT_TRUE(wx->sameT.empty());
    EXPECT_TRUE(wx->aToBT.empty());
    EXPECT_TRUE(wx->wuxingT.empty());
}

TEST_F(WuXingTransportTest, ClearingAfterTheLevelLetItsEffectsGoReleasesNothingTwice) {
    wx->unlockAToB(kMetalE);
    put(kMetalE, 1, {0, 0, 0});
    put(kWaterE, 1, {1, 0, 0});
    // One line and one ring for the pair.
    ASSERT_EQ(wx->es.size(), 2u);
    // Sends both effects back to their pools while the transport still lists them, so the clear()
    // that follows meets entries that are already released.
    level->battle().effects().removeAll();
    ASSERT_EQ(library::EffectPool::pooledCount(wx->path), 1u);
    wx->clear();
    EXPECT_TRUE(wx->es.empty());
    // Pooled once: a second release would hand the same line out twice.
    EXPECT_EQ(library::EffectPool::pooledCount(wx->path), 1u);
    EXPECT_EQ(library::EffectPool::pooledCount(wx->path1), 1u);
}

// A tower's attributes are its row, plus its element bonuses, plus its buffs' changes, whatever
// the order in which sets form and break and buffs end.
TEST_F(WuXingTransportTest, TheSwordEndingAfterARecomputeLeavesRowPlusTheCurrentBonus) {
    enum class Op { Sword, Complete, Break, SwordEnds };
    struct Case {
        const char* name;
        std::vector<Op> ops;
        double min;
        double max;
    };
    // The set's bonus: a fifth of the row's spread of 10, so 2 on both ends.
    const double s = 10 * static_cast<double>(0.2f);
    const std::vector<Case> cases = {
        {"sword, set forms, sword ends", {Op::Sword, Op::Complete, Op::SwordEnds}, 10 + s, 20 + s},
        {"sword, set forms and breaks, sword ends",
         {Op::Sword, Op::Complete, Op::Break, Op::SwordEnds},
         10,
         20},
        {"set, sword, set breaks, sword ends", {Op::Complete, Op::Sword, Op::Break, Op::SwordEnds}, 10, 20},
        {"set, sword, sword ends", {Op::Complete, Op::Sword, Op::SwordEnds}, 10 + s, 20 + s},
    };
    wx->unlockSameAttr(kFireE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Levels 1 and 3 alone make no set; the Complete step adds the missing level 2, and Break
        // takes it away again.
        const auto low = put(kFireE, 1, {0, 0, 0});
        const auto top = put(kFireE, 3, {2, 0, 0});
        std::shared_ptr<Tower> middle;
        bool bonus = false;
        double spread = 0;
        for (const Op op : c.ops) {
            switch (op) {
            case Op::Sword: {
                auto sword = std::make_shared<ShaLuJianBuff>();
                sword->duration = 1800;
                sword->attackIntervalFrame = 1800;
                sword->target = top;
                top->buffs->AddBuff(sword);
                // The sword adds the tower's spread to both ends. Because it moves them equally,
                // as the set bonus does, the difference is still 10 when read after the buff: 10
                // to 20 becomes 20 to 30, or 22 to 32 with the set.
                spread = top->maxAttack - top->minAttack;
                break;
            }
            case Op::Complete:
                middle = put(kFireE, 2, {1, 0, 0});
                bonus = true;
                break;
            case Op::Break:
                level->RemoveTower(middle);
                step();
                bonus = false;
                break;
            case Op::SwordEnds:
                top->buffs->RemoveAllBuff(nullptr);
                spread = 0;
                break;
            }
            // The expected values are rebuilt after each operation, so a wrong intermediate state
            // fails even when the final values come out right.
            const double b = bonus ? s : 0;
            EXPECT_DOUBLE_EQ(top->minAttack, 10 + b + spread);
            EXPECT_DOUBLE_EQ(top->maxAttack, 20 + b + spread);
        }
        EXPECT_DOUBLE_EQ(top->minAttack, c.min);
        EXPECT_DOUBLE_EQ(top->maxAttack, c.max);
        for (const auto& t : {low, top, middle}) {
            // A tower removed by Break is still held here but no longer alive, and must not be
            // removed a second time.
            if (t && t->alive()) {
                level->RemoveTower(t);
            }
        }
        step();
    }
}

TEST_F(WuXingTransportTest, AQuickerAttackAndAWiderReachKeepTheirShareAsBonusesComeAndGo) {
    wx->unlockAToB(kMetalE);
    wx->unlockWuXingLevel(1);
    std::vector<std::shared_ptr<Tower>> t;
    for (int e = 1; e <= 5; ++e) {
        // Metal is held back. Without it neither the metal-water pair nor the loop is complete, so
        // the tower starts with no bonus.
        if (e != kMetalE) {
            t.push_back(put(e, 1, {static_cast<float>(e), 0, 0}));
        }
    }
    // With metal skipped, element e sits at index e - 2, which puts water at 1.
    const auto water = t[kWaterE - 2];
    // Five steps sooner: an amount, kept over the bonus.
    auto quick = std::make_shared<AddAttackSpeedBuff>();
    quick->duration = 1800;
    quick->attackIntervalFrame = 1800;
    quick->addSpeed = 5;
    quick->target = water;
    water->buffs->AddBuff(quick);
    // Half again as far: a share of the base, which holds the bonus, so the bonus grows with it.
    const auto wider = water->attackRange.addShare(0.5f);
    EXPECT_EQ(water->attackInterval, 25);
    EXPECT_FLOAT_EQ(water->attackRange, 3.0f + 1.5f);

    const auto metal = put(kMetalE, 1, {0, 0, 0});
    const float bonusRange = 3.0f + 3.0f * 0.1f;
    // Metal completes the pair and the loop at once. The tenth is taken from the row's 30 steps,
    // and the buff's 5 come off afterwards: 27 - 5 = 22.
    EXPECT_EQ(water->attackInterval, 27 - 5);
    // The base rises to 3.3 and the half share follows it: 3.3 + 1.65 = 4.95. A fixed 1.5 would
    // have given 4.8.
    EXPECT_FLOAT_EQ(water->attackRange, bonusRange + bonusRange * 0.5f);

    level->RemoveTower(metal);
    step();
    EXPECT_EQ(water->attackInterval, 25);
    EXPECT_FLOAT_EQ(water->attackRange, 3.0f + 1.5f);

    const auto back = put(kMetalE, 1, {0, 0, 0});
    // This time the buffs end while the bonus is in force, so what remains must be the row plus
    // the bonus alone.
    water->buffs->RemoveAllBuff(nullptr);
    EXPECT_TRUE(water->attackRange.remove(wider));
    EXPECT_EQ(water->attackInterval, 27);
    EXPECT_FLOAT_EQ(water->attackRange, bonusRange);
    level->RemoveTower(back);
    step();
    EXPECT_EQ(water->attackInterval, 30);
    EXPECT_FLOAT_EQ(water->attackRange, 3.0f);
}

// Unlocks, prices and the saved record.
TEST(WuXingTransportLocks, PricesAndUnlocksPerIdWithRefusalsOutsideThem) {
    WuXingTransport t;
    // Sets and pairs cost the same for all five ids, while the loop's price is ten times its
    // level.
    for (int id = 1; id <= 5; ++id) {
        EXPECT_EQ(t.getUnlockDiamondSameAttr(id), 10);
        EXPECT_EQ(t.getUnlockDiamondAToB(id), 10);
    }
    EXPECT_EQ(t.getUnlockDiamondWuXingLevel(1), 10);
    EXPECT_EQ(t.getUnlockDiamondWuXingLevel(2), 20);
    EXPECT_EQ(t.getUnlockDiamondWuXingLevel(3), 30);
    // Ids run from 1 to 5, so these lie just outside both ends and below zero. Unlocking them
    // changes nothing, and the price asked for them is 0.
    for (const int bad : {0, 6, -1}) {
        t.unlockSameAttr(bad);
        t.unlockAToB(bad);
        EXPECT_FALSE(t.getSameAttrUnlockState(bad));
        EXPECT_EQ(t.getUnlockDiamondAToB(bad), 0);
    }
    t.unlockWuXingLevel(4);
    EXPECT_FALSE(t.getWuXingLevelUnlockState(4));
    // Compares the whole list, so a refused id that had written to a neighbouring lock would be
    // caught.
    EXPECT_EQ(t.SameAttributeLock, (std::array<int, 5>{0, 0, 0, 0, 0}));
    t.unlockAToB(5);
    t.unlockWuXingLevel(3);
    EXPECT_TRUE(t.getAToBAttrUnlockState(5));
    EXPECT_FALSE(t.getAToBAttrUnlockState(4));
    EXPECT_TRUE(t.getWuXingLevelUnlockState(3));
}

TEST(WuXingTransportLocks, LoadTakesAtMostTheLockListsAndSaveWritesThemWhole) {
    WuXingTransport t;
    // A missing record leaves everything locked.
    t.load(nullptr);
    EXPECT_EQ(t.SameAttributeLock, (std::array<int, 5>{0, 0, 0, 0, 0}));

    // A record shorter than the lock list fills only the locks it covers; the rest, and the pair
    // list it does not mention, stay locked.
    SaveDataProtobuf::WuXingSD metalOnly;
    metalOnly.add_same(1);
    t.load(&metalOnly);
    EXPECT_TRUE(t.getSameAttrUnlockState(1));
    for (int id = 2; id <= 5; ++id) {
        EXPECT_FALSE(t.getSameAttrUnlockState(id));
        EXPECT_FALSE(t.getAToBAttrUnlockState(id));
    }

    SaveDataProtobuf::WuXingSD longer;
    // Seven alternating entries, 0 1 0 1 0 1 0, of which only the first five fit. The level list
    // gets five entries for its three locks.
    for (int i = 0; i < 7; ++i) {
        longer.add_same(i % 2);
        longer.add_atob(1);
    }
    for (int i = 0; i < 5; ++i) {
        longer.add_wuxing(1);
    }
    WuXingTransport read;
    read.load(&longer);
    EXPECT_EQ(read.SameAttributeLock, (std::array<int, 5>{0, 1, 0, 1, 0}));
    EXPECT_EQ(read.AToBAttributeLock, (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(read.WuXingLevelLock, (std::array<int, 3>{1, 1, 1}));

    // Starts from the long record on purpose: save has to replace the old entries, leaving 5, 5
    // and 3. Appending would give 12 in the first list.
    SaveDataProtobuf::WuXingSD written = longer;
    read.save(written);
    EXPECT_EQ(written.same_size(), 5);
    EXPECT_EQ(written.atob_size(), 5);
    ASSERT_EQ(written.wuxing_size(), 3);
    // Loading what was saved into a new transport must bring back all three lock lists unchanged.
    WuXingTransport again;
    again.load(&written);
    EXPECT_EQ(again.SameAttributeLock, read.SameAttributeLock);
    EXPECT_EQ(again.AToBAttributeLock, read.AToBAttributeLock);
    EXPECT_EQ(again.WuXingLevelLock, read.WuXingLevelLock);
}

} // namespace
} // namespace battle
