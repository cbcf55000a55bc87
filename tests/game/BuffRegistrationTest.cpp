/*
 * Checks that the ids in the buff table make the right kinds, that visuals can be taken from the
 * effect pool by their paths, and that a sync point and a launched effect act on a unit. The table
 * test only builds buffs and never adds them to a slot, so none of them starts. The pagoda test
 * takes the whole way: it launches an effect, steps until a monster carries its buff, then steps
 * on until the buff has left.
 */
#include "battle/buffs/AcidTowerSkillABuff.h"
#include "battle/buffs/ActiveSkillAddHPBuff.h"
#include "battle/buffs/AddAttackSpeedBuff.h"
#include "battle/buffs/AddAttackSpeedDebuff.h"
#include "battle/buffs/AddHealthOnceBuff.h"
#include "battle/buffs/AddHealthOverTimeBuff.h"
#include "battle/buffs/AddManaOverTimeBuff.h"
#include "battle/buffs/AddShieldBuff.h"
#include "battle/buffs/BlackWaterTowerSkillABuff.h"
#include "battle/buffs/CorrosionDebuff.h"
#include "battle/buffs/DaDaoBiDingBuff.h"
#include "battle/buffs/DaDaoBiJingBuff.h"
#include "battle/buffs/FireDebuff.h"
#include "battle/buffs/FlamesTowerSkillABuff.h"
#include "battle/buffs/HeroAddHpAttackBuff.h"
#include "battle/buffs/HeroAssaultBuff.h"
#include "battle/buffs/IceTowerSkillABuff.h"
#include "battle/buffs/JinPuppetBuff.h"
#include "battle/buffs/LightningStrikeBuff.h"
#include "battle/buffs/MakeBuff.h"
#include "battle/buffs/ReflectionDamageSkillABuff.h"
#include "battle/buffs/ReflectionDamageSkillBBuff.h"
#include "battle/buffs/SamanAddSpeedBuff.h"
#include "battle/buffs/ShaLuJianBuff.h"
#include "battle/buffs/SubDefenseDebuff.h"
#include "battle/buffs/ThornsTowerSkillABuff.h"
#include "battle/buffs/ThornsTowerSkillBBuff.h"
#include "battle/buffs/VineTowerSkillASpeedDebuf.h"
#include "battle/buffs/XuanHuangTaBuff.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectXuanHuangTa.h"
#include "engine/assets/ObjectTemplate.h"
#include "flow/SimpleSyncPoint.h"
#include "tests/game/BuffFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace battle {
namespace {

class BuffRegistrationTest : public BuffFixture {
protected:
    void SetUp() override {
        BuffFixture::SetUp();
        begin();
    }
};

// Reads a field through a pointer to member, which also names the expected kind. A buff of another
// kind gives -1, which cannot equal the 7 the test passes, so a wrong class fails the same check
// as a wrong amount.
template <class T>
double amountOf(const std::shared_ptr<Buff>& buff, double T::*field) {
    const auto kind = std::dynamic_pointer_cast<T>(buff);
    return kind ? (*kind).*field : -1;
}
// A pointer to an int member does not convert to a pointer to a double member, so int amounts need
// their own overload.
template <class T>
double amountOf(const std::shared_ptr<Buff>& buff, int T::*field) {
    const auto kind = std::dynamic_pointer_cast<T>(buff);
    return kind ? (*kind).*field : -1;
}

TEST_F(BuffRegistrationTest, TheTableMakesEachOfItsFifteenKindsWithItsAmount) {
    // Compared as a sequence, so the order counts as well: 1021 stands between 1004 and 1006, and
    // 1018 comes last.
    const std::vector<int> order = {1000, 1001, 1002,  1003,  1004,  1021,   1006, 1007,
                                    1008, 1009, 10000, 10001, 10002, 100001, 1018};
    EXPECT_EQ(data::GameConst::Buffs().keys(), order);
    // The amount each kind takes as its own; the others have none.
    const std::map<int, std::function<double(const std::shared_ptr<Buff>&)>> amounts = {
        {1000,
         [](const auto& b) {
             return amountOf(b, &AddHealthOverTimeBuff::addHp);
         }},
        {1001,
         [](const auto& b) {
             return amountOf(b, &AddManaOverTimeBuff::addMp);
         }},
        {1002,
         [](const auto& b) {
             return amountOf(b, &AddHealthOnceBuff::addHp);
         }},
        {1003,
         [](const auto& b) {
             return amountOf(b, &AddAttackSpeedBuff::addSpeed);
         }},
        {1004,
         [](const auto& b) {
             return amountOf(b, &AddShieldBuff::addDefense);
         }},
        {1006,
         [](const auto& b) {
             return amountOf(b, &AddAttackSpeedDebuff::addSpeed);
         }},
        {1007,
         [](const auto& b) {
             return amountOf(b, &SubDefenseDebuff::subNum);
         }},
        {1008,
         [](const auto& b) {
             return amountOf(b, &CorrosionDebuff::damage);
         }},
        {10000,
         [](const auto& b) {
             return amountOf(b, &FireDebuff::damage);
         }},
        {10002,
         [](const auto& b) {
             return amountOf(b, &ActiveSkillAddHPBuff::addHp);
         }},
    };
    const auto on = carrier();
    for (const int id : order) {
        SCOPED_TRACE(id);
        // The four values differ from one another, so a duration, interval or level that landed in
        // the amount's field would not read as 7.
        const auto buff =
            makeBuff(id, {.duration = 30, .attackIntervalFrame = 10, .level = 2, .amount = 7}, nullptr, on);
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->GetId(), id);
        EXPECT_FALSE(buff->path.empty()) << "its visual's template";
        // Making a buff must not start it, even with its target already given.
        EXPECT_FALSE(buff->isRunning);
        // Kinds without an entry, such as 1009 and 10001, are checked for their id and path but
        // not for an amount.
        if (const auto amount = amounts.find(id); amount != amounts.end()) {
            EXPECT_DOUBLE_EQ(amount->second(buff), 7);
        }
        // The first buff is still held, so the second cannot have reused its address; different
        // pointers do mean different objects.
        const auto again = makeBuff(id, {.duration = 30}, nullptr, on);
        EXPECT_NE(again, buff) << "a fresh buff at every call";
    }
    const auto assault =
        std::dynamic_pointer_cast<HeroAssaultBuff>(makeBuff(100001, {.amount = 0}, nullptr, on));
    ASSERT_NE(assault, nullptr);
    EXPECT_DOUBLE_EQ(assault->addAttack, 1.5) << "the assault keeps its own factor";
}

TEST_F(BuffRegistrationTest, TheSyncPointTemplateGivesItsOffset) {
    const auto object =
        engine::ObjectTemplate::parse(
            R"({"name": "mark", "components": [{"type": "SimpleSyncPoint", "offset": [0, 1, 2]}]})", "mark")
            ->instantiate(nullptr);
    const auto sync = object->getComponent<flow::SimpleSyncPoint>();
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->offset, (engine::Vector3{0, 1, 2}));
    const auto on = carrier({4, 0, 1});
    // The target is given after the template is instantiated. The next frame puts the object at
    // the carrier's position plus the offset: (4, 0, 1) + (0, 1, 2) = (4, 1, 3).
    sync->target = on->gameObjectPtr();
    frame();
    EXPECT_EQ(object->transform().position(), (engine::Vector3{4, 1, 3}));
    on->DestroySelf();
    frame();
    // The test still holds the destroyed carrier, so it can move it. A sync point that went on
    // following would end at (9, 10, 11).
    on->transform().setPosition({9, 9, 9});
    frame();
    EXPECT_EQ(object->transform().position(), (engine::Vector3{4, 1, 3}))
        << "a destroyed target is not followed";
}

TEST_F(BuffRegistrationTest, ThePagodaSlowsWithTheSlowKindForItsMinute) {
    const auto monster = this->monster({1, 0, 1});
    monster->setSpeed(0.3f);
    frame();
    const std::string path = "assets/gamelogic/res/prefab/effect/xuanhuangta.prefab";
    const auto pagoda = EffectLauncher::take<EffectXuanHuangTa>(path, {0, 5, -5});
    ASSERT_NE(pagoda, nullptr);
    pagoda->path = path;
    pagoda->delayFrame = 0;
    pagoda->TotalFrame(1800);
    EffectLauncher::launch(pagoda, level->battle());
    step(60);
    ASSERT_TRUE(monster->buffs->hasBuff(XuanHuangTaBuff::ID));
    // hasBuff looks only at the id; the cast shows that the buff in the slot is of the slow's own
    // class too.
    EXPECT_NE(std::dynamic_pointer_cast<XuanHuangTaBuff>(monster->buffs->buffs().at(0)), nullptr);
    // 0.3 * 0.2 = 0.06, worked out from the speed this test gave the monster.
    EXPECT_FLOAT_EQ(monster->speed(), 0.3f * (1.0f - 0.8f));
    // Started in the pagoda's pass of step 60, it ends in the monster's step 1860 and leaves
    // the slot at the next.
    step(1801);
    // 60 + 1801 = 1861 steps have run. One fewer would stop at step 1860, where the buff has ended
    // but is still in the slot.
    EXPECT_FALSE(monster->buffs->hasBuff(XuanHuangTaBuff::ID));
    EXPECT_FLOAT_EQ(monster->speed(), 0.3f);
}

// Every kind's visual is a template the game ships, so none shows nothing.
TEST_F(BuffRegistrationTest, EveryKindsVisualIsAShippedTemplate) {
    // The list is kept by hand, so a new kind is covered only once its path is added here. A kind
    // with two visuals needs both.
    const std::string paths[] = {
        AddHealthOverTimeBuff::kPath,
        AddManaOverTimeBuff::kPath,
        AddHealthOnceBuff::kPath,
        AddAttackSpeedBuff::kPath,
        AddShieldBuff::kPath,
        AddAttackSpeedDebuff::kPath,
        SubDefenseDebuff::kPath,
        CorrosionDebuff::kPath,
        HeroAddHpAttackBuff::kPath,
        ReflectionDamageSkillABuff::kPath,
        ReflectionDamageSkillBBuff::kPath,
        JinPuppetBuff::kPath,
        ThornsTowerSkillABuff::kPath,
        ThornsTowerSkillABuff::kBloodLossPath,
        ThornsTowerSkillBBuff::kPath,
        VineTowerSkillASpeedDebuf::kPath,
        IceTowerSkillABuff::kPath,
        BlackWaterTowerSkillABuff::kPath,
        FlamesTowerSkillABuff::kPath,
        AcidTowerSkillABuff::kPath,
        FireDebuff::kPath,
        LightningStrikeBuff::kPath,
        ActiveSkillAddHPBuff::kPath,
        DaDaoBiDingBuff::kPath,
        DaDaoBiJingBuff::kPath,
        XuanHuangTaBuff::kPath,
        ShaLuJianBuff::kPath,
        SamanAddSpeedBuff::kPath,
        HeroAssaultBuff::kPath,
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // Asks for the general component type, so the check does not depend on which effect class
        // a template carries.
        const auto shown = EffectLauncher::take<engine::Component>(path, {});
        ASSERT_NE(shown, nullptr);
        // Each visual goes back under the path it was taken with before the next one is taken.
        EffectLauncher::giveBack(path, shown->gameObjectPtr());
    }
}

} // namespace
} // namespace battle
