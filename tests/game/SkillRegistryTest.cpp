/*
 * Checks how SkillRegistry turns an id into a skill: a kind added under an id is made anew on each
 * call, and an id that cannot be made gives null and one log line. The registry is static and
 * outlives each test, so kinds added here have to be removed by reset().
 */
#include "battle/skills/SkillRegistry.h"

#include "tests/game/BattleFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class SkillRegistryTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle();
        owner = unit<FakeTower>("tower");
    }
    void TearDown() override {
        // Drops the test kinds before the battle is taken down, so that no later test finds them.
        SkillRegistry::reset();
        BattleFixture::TearDown();
    }

    // Registers the test kind under `skillId`, made with that id.
    static void addWatched(int skillId) {
        // The id is captured by value because the registry keeps the maker after this call has
        // returned.
        SkillRegistry::add(skillId, [skillId](int lv, const std::shared_ptr<GameEntity>& by) {
            return std::make_shared<WatchedSkill>(skillId, lv, by);
        });
    }

    std::shared_ptr<FakeTower> owner;
};

TEST_F(SkillRegistryTest, ARegisteredIdMakesANewSkillOfItsKindForTheOwner) {
    addWatched(kSkill);
    const auto made = SkillRegistry::make(kSkill, 3, owner);
    ASSERT_NE(std::dynamic_pointer_cast<WatchedSkill>(made), nullptr);
    EXPECT_EQ(made->level, 3);
    EXPECT_EQ(made->release.get(), owner);
    EXPECT_NE(SkillRegistry::make(kSkill, 3, owner), made);
    SkillRegistry::reset();
    EXPECT_FALSE(SkillRegistry::has(kSkill));
}

TEST_F(SkillRegistryTest, AnIdThatCannotBeMadeGivesNullWithOneLogLine) {
    struct Case {
        const char* name;
        bool registered;
    };
    for (const Case& c : {Case{"no kind for the id", false}, Case{"the configuration lacks its row", true}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from a registry without the test kind, whatever the one before it
        // added.
        SkillRegistry::reset();
        if (c.registered) {
            addWatched(4242);
        }
        tests::LogCapture logs;
        EXPECT_EQ(SkillRegistry::make(4242, 1, owner), nullptr);
        EXPECT_EQ(logs.lines().size(), 1u);
        EXPECT_TRUE(logs.contains("4242"));
    }
}

} // namespace
} // namespace battle
