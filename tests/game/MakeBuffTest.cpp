/*
 * Checks how makeBuff turns an id and a set of parameters into a buff on a carrier, and how it
 * answers when the maker table cannot give one. The fixture starts a battle and creates the
 * carrier before each test, and empties the shared table afterwards so that no maker leaks into
 * the next test.
 */
#include "battle/buffs/MakeBuff.h"

#include "battle/buffs/CorrosionDebuff.h"
#include "tests/game/BattleFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class MakeBuffTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle();
        carrier = unit<FakeEnemy>("carrier");
    }
    void TearDown() override {
        // The next battle registration fills the table again.
        data::GameConst::Buffs().clear();
        BattleFixture::TearDown();
    }

    std::shared_ptr<FakeEnemy> carrier;
};

TEST_F(MakeBuffTest, TheKindTakesItsAmountAndTheBuffItsCountsAndUnits) {
    // The four values differ, so a field filled from the wrong parameter shows up: amount 4 must
    // arrive as damage, level 2 as level.
    const data::BuffParams params{.duration = 30, .attackIntervalFrame = 10, .level = 2, .amount = 4};
    const auto buff = makeBuff(CorrosionDebuff::ID, params, nullptr, carrier);
    const auto corrosion = std::dynamic_pointer_cast<CorrosionDebuff>(buff);
    // Asserted rather than expected, since the next line dereferences the cast result.
    ASSERT_NE(corrosion, nullptr);
    EXPECT_DOUBLE_EQ(corrosion->damage, 4);
    EXPECT_EQ(buff->duration, 30);
    EXPECT_EQ(buff->attackIntervalFrame, 10);
    EXPECT_EQ(buff->level, 2);
    EXPECT_EQ(buff->self.get(), nullptr) << "an item's buff has no unit behind it";
    EXPECT_EQ(buff->target.get(), carrier);
    EXPECT_FALSE(buff->isRunning) << "the slot starts it";
}

TEST_F(MakeBuffTest, AnIdWithoutAKindOrAMakerGivingNoBattleBuffGivesNullWithOneLogLine) {
    // Derives straight from data::IBuff, so its maker succeeds and returns a real object, yet that
    // object is no battle buff.
    class ForeignBuff final : public data::IBuff {};
    struct Case {
        const char* name;
        int buffId;
    };
    // The table as a battle that fills none of its slots leaves it: 1000 stays empty, 1001 gets
    // a maker of another kind.
    data::GameConst::Buffs().clear();
    data::GameConst::Buffs().add(1001,
                                 [](const data::BuffParams&) { return std::make_shared<ForeignBuff>(); });
    for (const Case& c : {Case{"no kind for the id", 1000}, Case{"the maker gives no battle buff", 1001}}) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so the single expected line belongs to that id alone.
        tests::LogCapture logs;
        EXPECT_EQ(makeBuff(c.buffId, {.duration = 30}, nullptr, carrier), nullptr);
        EXPECT_EQ(logs.lines().size(), 1u);
        EXPECT_TRUE(logs.contains(std::to_string(c.buffId)));
    }
}

} // namespace
} // namespace battle
