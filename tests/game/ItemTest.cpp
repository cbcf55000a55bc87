/*
 * Checks what the four battle items do to monsters, towers and the global status, and how a second
 * use of an item meets the first. The tests make items by id through makeItem and call Use, whose
 * result arrives some logic steps later, or build a DaDaoBi with a fixed playType and call attack,
 * which strikes at once. Time moves only when a test steps it, so the step counts between uses and
 * checks decide which buff is expected to be alive.
 */
#include "battle/items/Item.h"

#include "battle/buffs/DaDaoBiDingBuff.h"
#include "battle/buffs/DaDaoBiJingBuff.h"
#include "battle/buffs/ShaLuJianBuff.h"
#include "battle/buffs/XuanHuangTaBuff.h"
#include "battle/items/ItemKinds.h"
#include "tests/game/BuffFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace battle {
namespace {

using data::BuffType;
using data::GameGlobalData;

class ItemTest : public BuffFixture {
protected:
    void SetUp() override {
        BuffFixture::SetUp();
        begin();
    }
    // A live monster of the level with the standard attributes and the given defence.
    std::shared_ptr<FakeEnemy> foe(double hp = 2e7, int defense = 100) {
        auto made = monster({1, 0, 1}, hp);
        standard(*made);
        made->maxHp = hp;
        made->setHp(hp);
        made->defense = defense;
        frame();
        return made;
    }
    static void use(int id) {
        const auto item = makeItem(id);
        // A failed assertion here leaves this helper, not the test that called it.
        ASSERT_NE(item, nullptr) << id;
        item->Use();
    }
    // The first buff with that id, or null; callers compare the returned pointers to tell a kept
    // buff from a replaced one with the same id.
    static std::shared_ptr<Buff> buffOf(GameEntity& on, int id) {
        for (const auto& buff : on.buffs->buffs()) {
            if (buff && buff->GetId() == id) {
                return buff;
            }
        }
        return nullptr;
    }
};

// typeid of the dereferenced item gives its dynamic type, so a wrong class behind the right base
// pointer fails. 1000 and 1005 lie just outside the range of valid ids.
TEST_F(ItemTest, EachIdMakesItsKindAndOtherIdsMakeNothing) {
    EXPECT_EQ(typeid(*makeItem(1001)), typeid(DaDaoBi));
    EXPECT_EQ(typeid(*makeItem(1002)), typeid(XuanHuangTa));
    EXPECT_EQ(typeid(*makeItem(1003)), typeid(ShaLuJian));
    EXPECT_EQ(typeid(*makeItem(1004)), typeid(HongYunDengLong));
    EXPECT_EQ(makeItem(1000), nullptr);
    EXPECT_EQ(makeItem(1005), nullptr);
}

TEST_F(ItemTest, WithoutARunningLevelNoItemDoesAnything) {
    const auto target = foe();
    const auto kept = level;
    // The monster and the level both still exist; clearing currentLevel alone must be enough to
    // stop the items.
    flow::GameControl::currentLevel = nullptr;
    for (const int id : {1001, 1002, 1003, 1004}) {
        use(id);
    }
    flow::GameControl::currentLevel = kept;
    EXPECT_EQ(effects().count(), 0u);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::HongYunDengLong), 0.0f);
}

TEST_F(ItemTest, TheBrushStrikesEveryLiveMonsterByItsCharacter) {
    struct Case {
        int playType;
        double hpLost;
        int buff;
    };
    // Type 2 damage: a defence of 100 counts as 50.
    for (const Case& c :
         {Case{0, 9999999 * 0.5, 0}, Case{1, 0, DaDaoBiDingBuff::ID}, Case{2, 0, DaDaoBiJingBuff::ID}}) {
        SCOPED_TRACE(c.playType);
        const auto live = foe();
        const auto dead = foe();
        // Flagged dead but left with full hp, so a strike that reached it would show as a loss.
        dead->isDead = true;
        DaDaoBi brush;
        // Set by hand because Use picks the character itself. Character 0 takes 9999999 x 0.5 =
        // 4999999.5, so the live monster survives with 15000000.5.
        brush.playType = c.playType;
        brush.attack(nullptr);
        EXPECT_DOUBLE_EQ(live->hp(), 2e7 - c.hpLost);
        EXPECT_DOUBLE_EQ(dead->hp(), 2e7) << "the dead are skipped";
        if (c.buff != 0) {
            const auto buff = buffOf(*live, c.buff);
            ASSERT_NE(buff, nullptr);
            EXPECT_EQ(buff->duration, 1800);
            EXPECT_EQ(buff->level, 1);
            EXPECT_EQ(buff->self.get(), nullptr) << "no causing unit";
            EXPECT_EQ(buffOf(*dead, c.buff), nullptr);
        }
        // Keeps this monster out of the next case's strike.
        live->isDead = true;
    }
}

TEST_F(ItemTest, AUsedBrushWritesItsDrawnCharacterThenStrikesWhileTheEffectHoldsIt) {
    const auto target = foe();
    auto item = std::static_pointer_cast<DaDaoBi>(makeItem(1001));
    item->Use();
    const int drawn = item->playType;
    ASSERT_GE(drawn, 0);
    ASSERT_LE(drawn, 2);
    const std::weak_ptr<DaDaoBi> held = item;
    // After this the test holds no strong reference, so the weak one stays valid only if something
    // else owns the item.
    item.reset();
    ASSERT_FALSE(held.expired()) << "the effect keeps the item until it calls back";
    step(90);
    // The drawn character differs from run to run, so the check follows whichever one came up.
    switch (drawn) {
    case 0:
        EXPECT_LT(target->hp(), 2e7);
        break;
    case 1:
        EXPECT_NE(buffOf(*target, DaDaoBiDingBuff::ID), nullptr);
        break;
    default:
        EXPECT_NE(buffOf(*target, DaDaoBiJingBuff::ID), nullptr);
    }
}

TEST_F(ItemTest, TheSealEndsASlowAtOnceAndRefusesBuffsForAMinute) {
    const auto target = foe();
    offer<XuanHuangTaBuff>(target, 1800, 1800);
    ASSERT_LT(target->speed(), kSpeed);
    DaDaoBi brush;
    // Character 2 puts on the sealing buff, which clears the slow and then turns new buffs away
    // while it lasts.
    brush.playType = 2;
    brush.attack(nullptr);
    EXPECT_FLOAT_EQ(target->speed(), kSpeed) << "the slow's undo ran";
    EXPECT_EQ(buffOf(*target, XuanHuangTaBuff::ID), nullptr);
    offer<XuanHuangTaBuff>(target, 1800, 1800);
    EXPECT_EQ(buffOf(*target, XuanHuangTaBuff::ID), nullptr) << "sealed";
    step(1800);
    offer<XuanHuangTaBuff>(target, 1800, 1800);
    EXPECT_NE(buffOf(*target, XuanHuangTaBuff::ID), nullptr) << "the seal has ended";
}

TEST_F(ItemTest, TwoPagodasDoNotRefreshTheSlow) {
    const auto target = foe();
    use(1002);
    use(1002);
    step(60);
    const auto slow = buffOf(*target, XuanHuangTaBuff::ID);
    ASSERT_NE(slow, nullptr);
    // One slow leaves a fifth of the speed; a second cut of 0.8 on top would leave 0.04 of it.
    EXPECT_FLOAT_EQ(target->speed(), kSpeed * (1.0f - 0.8f)) << "slowed once";
    step(60 * 5);
    EXPECT_EQ(buffOf(*target, XuanHuangTaBuff::ID), slow) << "the first slow runs on";
}

TEST_F(ItemTest, TwoSwordsWidenTheBandOnceAndTowersBuiltLaterGetNothing) {
    const auto early = tower(kMetal, {2, 0, 0});
    frame();
    const double low = early->minAttack;
    const double high = early->maxAttack;
    use(1003);
    step(30);
    use(1003);
    step(30);
    const auto first = buffOf(*early, ShaLuJianBuff::ID);
    ASSERT_NE(first, nullptr);
    step(30);
    const auto second = buffOf(*early, ShaLuJianBuff::ID);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "the second sword's buff replaced the first";
    // The second buff must undo the first before it adds the width again. With a band of 10 to 20
    // the result is 20 to 30; without the undo it would be 30 to 40.
    EXPECT_DOUBLE_EQ(early->minAttack, low + (high - low));
    EXPECT_DOUBLE_EQ(early->maxAttack, high + (high - low));

    const auto late = tower(kMetal, {-2, 0, 0});
    frame();
    step();
    EXPECT_EQ(buffOf(*late, ShaLuJianBuff::ID), nullptr);
    // This check falls on step 90 + 1 + 1798 = 1889 after the first use. The first buff was on by
    // step 60, so a minute of 1800 steps counted from it would have ended by 1860.
    step(1800 - 2);
    EXPECT_NE(buffOf(*early, ShaLuJianBuff::ID), nullptr) << "the minute started again at the second sword";
    step(2);
    EXPECT_EQ(buffOf(*early, ShaLuJianBuff::ID), nullptr);
    EXPECT_DOUBLE_EQ(early->minAttack, low);
    EXPECT_DOUBLE_EQ(early->maxAttack, high);
}

TEST_F(ItemTest, TwoLanternsKeepTheBoostUntilTheLastEndsAndItIsNeverSaved) {
    use(1004);
    // The lanterns start at steps 0 and 900 and burn 1800 steps: at 1800 the second must hold the
    // boost alone, and at 2700 it is over.
    step(900);
    use(1004);
    step(900);
    EXPECT_GT(GameGlobalData::GetStatus(BuffType::HongYunDengLong), 0.0f) << "the second still runs";
    // Saved while the boost is on, since a status of 0 would prove nothing about what is left out.
    GameGlobalData::List<SaveDataProtobuf::BuffStatus> saved;
    GameGlobalData::ToBuffStatusSD(saved);
    for (const auto& entry : saved) {
        EXPECT_NE(entry.id(), static_cast<int>(BuffType::HongYunDengLong));
    }
    step(900);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::HongYunDengLong), 0.0f);
}

} // namespace
} // namespace battle
