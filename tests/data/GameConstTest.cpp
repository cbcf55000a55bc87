/*
 * Checks the fixed lookup tables of GameConst, the event names and the buff type names. A table
 * has a set list of ids: add() takes a maker for an id on that list and refuses others, and at()
 * throws while no maker has been added. The tables are static, so the fixture empties them after
 * each test.
 */
#include "data/GameConst.h"

#include "data/BuffType.h"
#include "data/GameLogicEventConst.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace data {
namespace {

// Needs no behaviour, as the tests look at nothing but which object a maker returns.
class FakeBuff final : public IBuff {};

class GameConstTest : public ::testing::Test {
protected:
    // Left-over makers would break the test that expects at(1000) to throw for lack of one.
    void TearDown() override {
        GameConst::Buffs().clear();
        GameConst::ActiveSkillEffectPaths().clear();
    }
};

TEST_F(GameConstTest, BuffTableKeepsItsOrderWhateverTheRegistrationOrder) {
    const std::vector<int> expected{1000, 1001, 1002,  1003,  1004,  1021,   1006, 1007,
                                    1008, 1009, 10000, 10001, 10002, 100001, 1018};
    // Registering backwards tells a fixed order from insertion order: a table that kept the latter
    // would list 1018 first and 1000 last.
    for (auto it = expected.rbegin(); it != expected.rend(); ++it) {
        EXPECT_TRUE(
            GameConst::Buffs().add(*it, [](const BuffParams&) { return std::make_shared<FakeBuff>(); }));
    }
    EXPECT_EQ(GameConst::Buffs().keys(), expected);
}

TEST_F(GameConstTest, BuffTableRefusesIdsItDoesNotHave) {
    tests::LogCapture log;
    EXPECT_FALSE(
        GameConst::Buffs().add(1005, [](const BuffParams&) { return std::make_shared<FakeBuff>(); }));
    EXPECT_FALSE(GameConst::Buffs().contains(1005));
    EXPECT_TRUE(log.contains("1005"));
    // 1000 belongs to the table, unlike 1005, but has no maker yet, so being a known id is not
    // enough for at().
    EXPECT_THROW(GameConst::Buffs().at(1000), KeyNotFoundError);
}

TEST_F(GameConstTest, EachMakerCallGivesANewBuff) {
    GameConst::Buffs().add(1008, [](const BuffParams&) { return std::make_shared<FakeBuff>(); });
    const auto& make = GameConst::Buffs().at(1008);
    // Both results live until the comparison is done, so different addresses really mean two
    // objects.
    EXPECT_NE(make({}), make({}));
}

TEST_F(GameConstTest, EffectRoutinesHaveTheTwoActiveSkillsOnly) {
    int released = 0;
    EXPECT_TRUE(GameConst::ActiveSkillEffectPaths().add(
        10000, [](engine::Vector3, std::function<void()> callBack) { callBack(); }));
    EXPECT_FALSE(GameConst::ActiveSkillEffectPaths().add(10002, {}));
    // The routine calls its callback at once, which raises released to 1 and shows that the stored
    // function is the one that runs.
    GameConst::ActiveSkillEffectPaths().at(10000)(engine::Vector3{}, [&] { ++released; });
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(GameConst::ActiveSkillEffectPaths().contains(10001));
}

TEST_F(GameConstTest, EventNamesThatDifferFromTheirConstants) {
    EXPECT_EQ(GameLogicEventConst::gold_change, "goldChange");
    EXPECT_EQ(GameLogicEventConst::diamond_change, "diamondChange");
    EXPECT_EQ(GameLogicEventConst::level_change, "levelChange");
    EXPECT_EQ(GameLogicEventConst::towerMaxLevel_change, "towerMaxLevelChange");
    EXPECT_EQ(GameLogicEventConst::status_change, "statusChange");
    EXPECT_EQ(UIEventConst::SDK_Login_SUCCESS, "loginSuccess");
}

TEST_F(GameConstTest, BuffTypeNames) {
    EXPECT_EQ(buffTypeName(BuffType::knockbackPercentage), "knockbackPercentage");
    EXPECT_EQ(buffTypeName(BuffType::HongYunDengLong), "HongYunDengLong");
    // A value without a name falls back to its number, so logs can still identify it.
    EXPECT_EQ(buffTypeName(static_cast<BuffType>(4242)), "4242");
}

} // namespace
} // namespace data
