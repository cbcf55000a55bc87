/*
 * Ticks a SkillSlot by hand and checks that skills may change the slot from inside their own tick.
 * Each test fills the slot with watched skills that write their name into a shared journal, and a
 * walk empties that journal, runs one frame update and returns the names. Since the walk goes from
 * the last skill to the first, the expected lists read backwards from the order of adding. A
 * second walk then shows the lasting effect of a change.
 */
#include "battle/skills/SkillSlot.h"

#include "tests/game/BattleFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace battle {
namespace {

class SkillSlotTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        startBattle();
        owner = unit<FakeTower>("tower");
    }

    // A skill that never releases by itself and writes `name` into the journal at each tick.
    std::shared_ptr<WatchedSkill> skill(const std::string& name) {
        auto made = std::make_shared<WatchedSkill>(kSkill, 0, owner);
        made->isAutoRelease = false;
        made->onTick = [this, name] {
            journal.push_back(name);
        };
        return made;
    }
    // One walk of the slot; the names ticked, in order.
    std::vector<std::string> walk() {
        journal.clear();
        slot.OnFrameUpdate();
        return journal;
    }

    SkillSlot slot;
    std::vector<std::string> journal;
    std::shared_ptr<FakeTower> owner;
};

TEST_F(SkillSlotTest, ATickMayChangeTheSlotYetEachSkillIsTickedAtMostOnceAStep) {
    // a, b and c are in the slot, d is not; c's first tick acts on the slot.
    using Skills = std::vector<std::shared_ptr<WatchedSkill>>;
    struct Case {
        const char* name;
        std::function<void(SkillSlot&, const Skills&)> act;
        std::vector<std::string> firstStep;
        std::vector<std::string> secondStep;
    };
    // The walk meets c, b, a. An added d lands behind the point already reached, so it waits for
    // the second step and then comes first. Finishing a drops it from the step under way, leaving
    // c and b.
    const Case cases[] = {
        {"takes out the earlier ones",
         [](SkillSlot& s, const Skills& k) {
             // With a and b gone, c slides from index 2 to index 0, and a walk that simply counted
             // down would meet it again. The single "c" expected here rules that out.
             s.RemoveSkill(k[0]);
             s.RemoveSkill(k[1]);
         },
         {"c"},
         {"c"}},
        {"takes out itself",
         [](SkillSlot& s, const Skills& k) { s.RemoveSkill(k[2]); },
         {"c", "b", "a"},
         {"b", "a"}},
        {"adds one",
         [](SkillSlot& s, const Skills& k) { s.AddSkill(k[3]); },
         {"c", "b", "a"},
         {"d", "c", "b", "a"}},
        {"finishes the earlier ones",
         [](SkillSlot&, const Skills& k) { k[0]->Finish(); },
         {"c", "b"},
         {"c", "b"}},
        {"clears the slot", [](SkillSlot& s, const Skills&) { s.Clear(); }, {"c"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new slot drops the skills and changes left by the case before.
        slot = SkillSlot();
        const Skills k = {skill("a"), skill("b"), skill("c"), skill("d")};
        for (std::size_t i = 0; i < 3; ++i) {
            slot.AddSkill(k[i]);
        }
        bool acted = false;
        k[2]->onTick = [&] {
            journal.push_back("c");
            // The exchange returns the old flag, so the slot is changed on the first tick of c and
            // the second walk runs undisturbed.
            if (!std::exchange(acted, true)) {
                c.act(slot, k);
            }
        };
        EXPECT_EQ(walk(), c.firstStep);
        EXPECT_EQ(walk(), c.secondStep);
    }
}

TEST_F(SkillSlotTest, ASlotClearedAndRefilledDuringItsWalkTicksTheNewSkillFromTheNextStep) {
    auto first = skill("first");
    auto resetter = skill("resetter");
    auto replacement = skill("replacement");
    slot.AddSkill(first);
    slot.AddSkill(resetter);
    // Ticked first (the walk goes from the last), it sets the skills up anew.
    bool reset = false;
    resetter->onTick = [&] {
        journal.push_back("resetter");
        if (!std::exchange(reset, true)) {
            slot.Clear();
            slot.AddSkill(replacement);
        }
    };
    EXPECT_EQ(walk(), std::vector<std::string>{"resetter"});
    EXPECT_FALSE(slot.isFinish());
    // Clear finishes what it drops, once each, even the skill whose tick is still running.
    EXPECT_EQ(first->finishes, 1);
    EXPECT_EQ(resetter->finishes, 1);
    EXPECT_EQ(walk(), std::vector<std::string>{"replacement"});
    EXPECT_EQ(slot.GetSkillById(kSkill), replacement);
    EXPECT_EQ(slot.GetSkillById(4242), nullptr);
    // The refilled slot holds one skill, at index 0; a lookup past the end gives null instead of
    // failing.
    EXPECT_EQ(slot.GetSkillByIndex(1), nullptr);
}

TEST_F(SkillSlotTest, ASkillHeldAlreadyIsRefused) {
    tests::LogCapture logs;
    const auto a = skill("a");
    slot.AddSkill(a);
    slot.AddSkill(a);
    // The second add leaves one entry and one log line; a duplicate would have been ticked twice a
    // step.
    EXPECT_EQ(slot.skills().size(), 1u);
    EXPECT_EQ(logs.count("is in the slot already"), 1u);
    EXPECT_EQ(walk(), std::vector<std::string>{"a"});
}

} // namespace
} // namespace battle
