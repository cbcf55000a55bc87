#include "battle/heroes/Hero.h"
#include "battle/items/Item.h"
#include "battle/monsters/Enemy.h"
#include "battle/skills/ActiveSkill.h"
#include "battle/soldiers/Soldier.h"
#include "battle/towers/Tower.h"
#include "battle/towers/WuXingTransport.h"
#include "flow/GameControl.h"
#include "flow/Level.h"
#include "library/sound/AudioManager.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/PlainPlayer.h"
#include "tests/support/ReplayTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tests {
namespace {

// What a step leaves of the battle, to the bit. The effects in flight are not compared: the gold
// coins fly to the counter where the camera shows it, on rendered time.
struct UnitState {
    int id = 0;
    double hp = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const UnitState&) const = default;
};
struct StepState {
    std::int64_t step = 0;
    int gold = 0;
    int life = 0;
    std::vector<UnitState> units;
    bool operator==(const StepState&) const = default;
};
using Trace = std::vector<StepState>;

template <class List>
void note(const List& units, std::vector<UnitState>& out) {
    for (const auto& unit : units) {
        const engine::Vector3 p = unit->transform().position();
        out.push_back({unit->id, unit->hp(), p.x, p.y, p.z});
    }
}

struct Played {
    Trace trace;
    PlainPlayer::Outcome outcome;
};

// What the test does in the running level after the player's turn.
using Act = std::function<void(flow::Level&)>;

// The plain player's battle of `map` under `seed`, in rendered frames of `frameSeconds`, with the
// player's sound on or off, traced after every logic step.
Played play(int map, std::uint32_t seed, float frameSeconds, bool sound,
            PlainPlayer::Plan plan = PlainPlayer::Plan::Plain, const Act& act = {}) {
    HeadlessGame game(TALLOWFEN_PACKAGED_ASSETS);
    EXPECT_TRUE(game.started());
    library::AudioManager::toggleAudio(true, sound);
    Played played;
    PlainPlayer player(plan);
    player.onStep = [&played, &act](const flow::Level& level) {
        if (act && flow::GameControl::currentLevel) {
            act(*flow::GameControl::currentLevel);
        }
        StepState s{level.battle().step(), level.economy().gold(), level.economy().life(), {}};
        note(level.GetTowers(), s.units);
        note(level.GetSoldiers(), s.units);
        if (const auto& hero = level.getBattleHero()) {
            note(std::vector{hero}, s.units);
        }
        note(level.GetEnemies(), s.units);
        played.trace.push_back(std::move(s));
    };
    played.outcome = player.play(game, map, seed, frameSeconds);
    return played;
}

// The first step where the traces part, said plainly; empty when they agree.
std::string firstDifference(const Trace& a, const Trace& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (!(a[i] == b[i])) {
            std::ostringstream out;
            out << "step " << a[i].step << ": gold " << a[i].gold << "/" << b[i].gold << ", life "
                << a[i].life << "/" << b[i].life << ", units " << a[i].units.size() << "/"
                << b[i].units.size();
            for (std::size_t u = 0; u < std::min(a[i].units.size(), b[i].units.size()); ++u) {
                const UnitState& p = a[i].units[u];
                const UnitState& q = b[i].units[u];
                if (!(p == q)) {
                    out << "; unit " << u << " (" << p.id << "/" << q.id << ") hp " << p.hp << "/" << q.hp
                        << " at " << p.x << "," << p.y << "," << p.z << " / " << q.x << "," << q.y << ","
                        << q.z;
                    break;
                }
            }
            return out.str();
        }
    }
    return a.size() == b.size() ? "" : "one battle ran longer";
}

TEST(BattleReplayTest, ASeedReplaysAWholeBattleStepForStepWhateverTheSoundAndTheFrameRate) {
    for (const int map : {1, 3}) {
        SCOPED_TRACE(map);
        const Played fast = play(map, 7, 1.0f / 60.0f, true);
        const Played slow = play(map, 7, 1.0f / 24.0f, false);
        ASSERT_TRUE(fast.outcome.finished);
        ASSERT_GT(fast.trace.size(), 1000u);
        EXPECT_EQ(firstDifference(fast.trace, slow.trace), "");
        EXPECT_EQ(fast.outcome.steps, slow.outcome.steps);
        EXPECT_EQ(fast.outcome.life, slow.outcome.life);
        EXPECT_EQ(fast.outcome.stars, slow.outcome.stars);
    }
}

// Squads drawn from the battle's stream too: where they are sent, their elements, their blows.
TEST(BattleReplayTest, SquadsOnTheRoadReplayStepForStepWhateverTheSoundAndTheFrameRate) {
    const Played fast = play(1, 11, 1.0f / 60.0f, true, PlainPlayer::Plan::Barracks);
    const Played slow = play(1, 11, 1.0f / 24.0f, false, PlainPlayer::Plan::Barracks);
    ASSERT_TRUE(fast.outcome.finished);
    ASSERT_EQ(fast.outcome.towersBuilt, 5);
    EXPECT_EQ(firstDifference(fast.trace, slow.trace), "");
    EXPECT_EQ(fast.outcome.steps, slow.outcome.steps);
}

// The three active skills cast as a drag from the bar casts them, each at the first step from its
// own with a monster on the field, onto the first one: the strikes and the guards draw from the
// battle's stream too.
TEST(BattleReplayTest, ActiveSkillsCastOntoTheRoadReplayStepForStepWhateverTheFrameRate) {
    struct Cast {
        std::int64_t step;
        int id;
    };
    const Cast casts[] = {{700, 10000}, {760, 10002}, {820, 10001}, {1800, 10000}};
    const auto withSkills = [&casts](float frameSeconds, int& released) {
        std::vector<bool> done(std::size(casts));
        // Map 3 forbids none of them.
        return play(3, 5, frameSeconds, false, PlainPlayer::Plan::Plain,
                    [&, done](flow::Level& level) mutable {
                        for (std::size_t i = 0; i < std::size(casts); ++i) {
                            const Cast& c = casts[i];
                            const auto& enemies = level.GetEnemies();
                            if (done[i] || level.battle().step() < c.step || enemies.empty()) {
                                continue;
                            }
                            done[i] = true;
                            auto skill = std::dynamic_pointer_cast<battle::ActiveSkill>(
                                level.battle().activeSkills().get(c.id));
                            ASSERT_TRUE(skill);
                            const bool ready = !skill->isCooling;
                            skill->ActiveReleaseSkill(enemies.at(0)->transform().position());
                            released += ready ? 1 : 0;
                        }
                    });
    };
    int fastCasts = 0;
    int slowCasts = 0;
    const Played fast = withSkills(1.0f / 60.0f, fastCasts);
    const Played slow = withSkills(1.0f / 30.0f, slowCasts);
    ASSERT_TRUE(fast.outcome.finished);
    EXPECT_EQ(fastCasts, 4) << "every cast found a monster and a ready skill";
    EXPECT_EQ(slowCasts, fastCasts);
    EXPECT_EQ(firstDifference(fast.trace, slow.trace), "");
    EXPECT_EQ(fast.outcome.steps, slow.outcome.steps);
}

// Every element combination unlocked, the three skills and the four items used from fixed steps:
// the bonuses, the strikes, the seal, the slow and the gold boost replay with the seed.
TEST(BattleReplayTest, CombinationsSkillsAndItemsTogetherReplayStepForStepWhateverTheFrameRate) {
    struct Use {
        std::int64_t step;
        int skill; // or 0 for an item
        int item;
    };
    const Use uses[] = {{700, 10000, 0}, {760, 10002, 0}, {800, 0, 1003}, {820, 10001, 0},
                        {850, 0, 1004},  {900, 0, 1002},  {1000, 0, 1001}};
    const auto together = [&uses](float frameSeconds, std::size_t& combined, std::vector<int>& used) {
        std::vector<bool> done(std::size(uses));
        return play(
            3, 5, frameSeconds, false, PlainPlayer::Plan::Plain, [&, done](flow::Level& level) mutable {
                const auto& wx = flow::GameControl::wxT;
                ASSERT_TRUE(wx);
                if (level.battle().step() == 1) {
                    for (int element = 1; element <= 5; ++element) {
                        wx->unlockSameAttr(element);
                        wx->unlockAToB(element);
                    }
                    wx->unlockWuXingLevel(1);
                    // A tower of each element by the road, so the pair and the loop form.
                    const int ids[] = {10011, 10021, 10031, 10041, 10051};
                    std::vector<std::string> kinds;
                    placeTowersByTheRoad(flow::GameControl::currentLevel, ids, 1, std::size(ids) + 1, kinds);
                }
                combined = std::max(combined, wx->sameT.size() + wx->aToBT.size() + wx->wuxingT.size());
                for (std::size_t i = 0; i < std::size(uses); ++i) {
                    const Use& u = uses[i];
                    // A skill waits for a monster on the field; an item is used at its step.
                    if (done[i] || level.battle().step() < u.step ||
                        (u.skill != 0 && level.GetEnemies().empty())) {
                        continue;
                    }
                    done[i] = true;
                    if (u.item != 0) {
                        const auto item = battle::makeItem(u.item);
                        ASSERT_TRUE(item);
                        item->Use();
                        used.push_back(u.item);
                        continue;
                    }
                    // A skill is aimed at the first monster on the field.
                    const auto& enemies = level.GetEnemies();
                    auto skill = std::dynamic_pointer_cast<battle::ActiveSkill>(
                        level.battle().activeSkills().get(u.skill));
                    ASSERT_TRUE(skill);
                    if (!enemies.empty() && !skill->isCooling) {
                        used.push_back(u.skill);
                        skill->ActiveReleaseSkill(enemies.at(0)->transform().position());
                    }
                }
            });
    };
    std::size_t fastCombined = 0;
    std::size_t slowCombined = 0;
    std::vector<int> fastUsed;
    std::vector<int> slowUsed;
    const Played fast = together(1.0f / 60.0f, fastCombined, fastUsed);
    const Played slow = together(1.0f / 30.0f, slowCombined, slowUsed);
    ASSERT_TRUE(fast.outcome.finished);
    EXPECT_GT(fastCombined, 0u) << "some towers took a combination's bonus";
    std::vector<int> everyUse = fastUsed;
    std::sort(everyUse.begin(), everyUse.end());
    EXPECT_EQ(everyUse, (std::vector<int>{1001, 1002, 1003, 1004, 10000, 10001, 10002}))
        << "every skill found a monster and was ready; every item was used";
    EXPECT_EQ(slowUsed, fastUsed);
    EXPECT_EQ(firstDifference(fast.trace, slow.trace), "");
    EXPECT_EQ(fast.outcome.steps, slow.outcome.steps);
}

} // namespace
} // namespace tests
