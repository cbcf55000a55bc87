/*
 * Tests the static progress state of GameGlobalData and the formulas built on it: statuses,
 * technologies, heroes, stars, unlocks, purchases, costs and attack values. Many tests call
 * start() to bring in a small configuration, change the state through its setters and then look at
 * getters, at the collected events or at the record that saved() returns; load() takes a record
 * the other way. Active skills belong to a separate ActiveSkills object per battle, while their
 * levels stay in the static state. That state, the event centre and the clock are shared, so loops
 * reset what one case could leave behind for the next.
 */
#include "data/GameGlobalData.h"

#include "data/ActiveSkillMakers.h"
#include "data/ActiveSkills.h"
#include "data/GameConst.h"
#include "engine/core/Random.h"
#include "library/events/EventCenter.h"
#include "tests/data/ProgressFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data {
namespace {

class GameGlobalDataTest : public ProgressFixture {};

TEST_F(GameGlobalDataTest, StatusOperationsAndTheirEvents) {
    constexpr BuffType gold = BuffType::DoubleGoldDuration;
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> expectedEvents;
        float expectedValue;
        // Counts entries in the saved record, which tells a status with value 0 from one that is
        // absent: both read as 0 through GetStatus.
        std::size_t expectedSaved;
    };
    // The amounts have exact binary forms. Adding 0.25 and 0.5 gives 0.75 in one entry, and taking
    // 1 from 0.25 stops at 0 instead of -0.75. Clearing and removing leave the entry in place, so
    // it is still saved, whereas removing an absent status neither creates it nor raises an event.
    const Case cases[] = {
        {"set", [&] { GameGlobalData::SetStatus(gold, 0.5f); }, {"statusChange:1001"}, 0.5f, 1},
        {"add twice",
         [&] {
             GameGlobalData::AddStatus(gold, 0.25f);
             GameGlobalData::AddStatus(gold, 0.5f);
         },
         {"statusChange:1001", "statusChange:1001"},
         0.75f,
         1},
        {"clear keeps the entry",
         [&] {
             GameGlobalData::SetStatus(gold, 2.0f);
             GameGlobalData::clearStatus(gold);
         },
         {"statusChange:1001", "statusChange:1001"},
         0.0f,
         1},
        {"remove below zero clamps",
         [&] {
             GameGlobalData::SetStatus(gold, 0.25f);
             GameGlobalData::RemoveStatus(gold, 1.0f);
         },
         {"statusChange:1001", "statusChange:1001"},
         0.0f,
         1},
        {"remove part",
         [&] {
             GameGlobalData::SetStatus(gold, 1.0f);
             GameGlobalData::RemoveStatus(gold, 0.25f);
         },
         {"statusChange:1001", "statusChange:1001"},
         0.75f,
         1},
        {"remove absent does nothing", [&] { GameGlobalData::RemoveStatus(gold, 1.0f); }, {}, 0.0f, 0},
        {"time makes the value entry",
         [&] { GameGlobalData::SetStatusTime(gold, 500); },
         {"statusChange:1001"},
         0.0f,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: clearup() drops the listeners of the previous case, so listen() has
        // to come after it. Without clearup() the handlers could pile up and report one change
        // several times. The list is emptied before the action, so it holds only what the action
        // raised.
        GameGlobalData::reset();
        library::EventCenter::clearup();
        events.clear();
        listen();
        c.act();
        EXPECT_EQ(events, c.expectedEvents);
        EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(gold), c.expectedValue);
        EXPECT_EQ(static_cast<std::size_t>(saved().status_size()), c.expectedSaved);
    }
}

TEST_F(GameGlobalDataTest, StatusTimeIsLoggedAndSavedWithItsValue) {
    tests::LogCapture log;
    GameGlobalData::SetStatus(BuffType::DoubleDamageDuration, 2.0f);
    // The time joins the entry made by SetStatus and leaves its value alone, which is why a single
    // saved entry holds both.
    GameGlobalData::SetStatusTime(BuffType::DoubleDamageDuration, 1700000000);
    EXPECT_TRUE(log.contains("DoubleDamageDuration+1700000000"));
    const auto record = saved();
    ASSERT_EQ(record.status_size(), 1);
    EXPECT_EQ(record.status(0).id(), 1002);
    EXPECT_FLOAT_EQ(record.status(0).value(), 2.0f);
    EXPECT_EQ(record.status(0).time(), 1700000000);
    // The time can be asked for by number or by enum value; 1002 is the number of
    // DoubleDamageDuration, as the saved id above shows. A status that was not set answers 0.
    EXPECT_EQ(GameGlobalData::GetStatusTime(1002), 1700000000);
    EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleGoldDuration), 0);
}

TEST_F(GameGlobalDataTest, ABattleStatusFallsToZeroOnlyWhenItsLastHolderLetsGo) {
    constexpr BuffType lantern = BuffType::HongYunDengLong;
    // Each call returns a handle of its own, and a release is counted per handle. The value
    // belongs to the status, not to the handle: the second hold overwrites 0.5 with 1.5, and
    // releasing the first does not bring 0.5 back.
    auto first = GameGlobalData::holdStatus(lantern, 0.5f);
    auto second = GameGlobalData::holdStatus(lantern, 1.5f);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(lantern), 1.5f) << "the later holder's value";
    GameGlobalData::releaseStatus(first);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(lantern), 1.5f) << "one holder still keeps it up";
    // The handle has been used up. If it counted again, the total would drop to 0 and end the
    // status while the second holder still needs it.
    GameGlobalData::releaseStatus(first);
    EXPECT_EQ(GameGlobalData::statusHolders(lantern), 1) << "a second release of one hold counts nothing";
    GameGlobalData::releaseStatus(second);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(lantern), 0.0f);

    auto stale = GameGlobalData::holdStatus(lantern, 0.7f);
    // Ends the holds as well as the value, so the handle in stale no longer stands for anything.
    GameGlobalData::resetBattleStatuses();
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(lantern), 0.0f) << "a new battle starts without it";
    auto fresh = GameGlobalData::holdStatus(lantern, 0.9f);
    // Were the old handle still counted, it would remove the one hold of the new battle and set
    // 0.9 to 0.
    GameGlobalData::releaseStatus(stale);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(lantern), 0.9f) << "a hold of the last battle ends nothing now";
    GameGlobalData::releaseStatus(fresh);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(lantern), 0.0f);

    // A refused request still returns a handle, with held set to false, and leaves the value
    // untouched.
    auto refused = GameGlobalData::holdStatus(BuffType::CritDamage, 1.0f);
    EXPECT_FALSE(refused.held) << "only battle statuses are held";
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::CritDamage), 0.0f);
}

TEST_F(GameGlobalDataTest, ABattleStatusIsNeitherSavedNorLoaded) {
    start();
    GameGlobalData::SetStatus(BuffType::CritDamage, 0.3f);
    // Both statuses are active at this point, so the single entry in the record shows that the
    // battle status is left out on purpose and not for lack of a value.
    auto hold = GameGlobalData::holdStatus(BuffType::HongYunDengLong, 1.2f);
    GameProgressInfo record = saved();
    ASSERT_EQ(record.status_size(), 1);
    EXPECT_EQ(record.status(0).id(), static_cast<int>(BuffType::CritDamage));

    // A record that holds one anyway (an older build wrote it) loads without it.
    auto* written = record.add_status();
    written->set_id(static_cast<int>(BuffType::HongYunDengLong));
    written->set_value(1.2f);
    tests::LogCapture log;
    load(record);
    EXPECT_TRUE(log.contains("lasts one battle"));
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::HongYunDengLong), 0.0f);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::CritDamage), 0.3f);
    EXPECT_EQ(GameGlobalData::statusHolders(BuffType::HongYunDengLong), 0);
    // The handle was taken before the load, which set the holder count to 0. Releasing it now must
    // change nothing.
    GameGlobalData::releaseStatus(hold);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::HongYunDengLong), 0.0f);
}

// Covers the names and the number of events per action. Actions that leave the visible progress as
// it was have to stay silent, because listeners would otherwise redraw or react for nothing.
TEST_F(GameGlobalDataTest, ProgressEventsRaiseOnlyOnChange) {
    start();
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> expectedEvents;
    };
    // Stars keep the best result: after 3, neither 2 nor another 3 counts as a change, so three
    // calls raise one event. Zero stars on a map without an entry equal what was already there.
    // Loading levels raises the event even for an empty list.
    const Case cases[] = {
        {"stars rise", [] { GameGlobalData::addLevelStar(1, 3); }, {"star_change"}},
        {"fewer stars change nothing",
         [] {
             GameGlobalData::addLevelStar(1, 3);
             GameGlobalData::addLevelStar(1, 2);
             GameGlobalData::addLevelStar(1, 3);
         },
         {"star_change"}},
        {"no stars on a new map", [] { GameGlobalData::addLevelStar(2, 0); }, {}},
        {"loading levels", [] { GameGlobalData::UpdateLevelSD({}); }, {"star_change"}},
        {"technology level",
         [] { GameGlobalData::addTechnologyLv(kGoldTechnology, 2); },
         {"technology_change:1001"}},
        {"selected hero", [] { GameGlobalData::SelectHeroId(kHeroB); }, {"selectedHero:2"}},
        {"hero into battle", [] { GameGlobalData::setHeroInBattle(kHeroA); }, {"heroInBattleChange"}},
        {"hero stars and shop raise nothing",
         [] {
             // Neither call has an event of its own, so the list must stay empty after both.
             GameGlobalData::upgradeStar(kHeroA);
             GameGlobalData::addShopInfo(kShopItem);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameGlobalData::reset();
        // Listeners have to be registered again after this, as in the status test above.
        library::EventCenter::clearup();
        events.clear();
        listen();
        c.act();
        EXPECT_EQ(events, c.expectedEvents);
    }
}

TEST_F(GameGlobalDataTest, TechnologyLevelIsSetNotAdded) {
    GameGlobalData::addTechnologyLv(kGoldTechnology, 5);
    // The second call goes down from 5 to 2. The result is 2, not the sum 7, and not the higher
    // level either, unlike stars, which keep their best.
    GameGlobalData::addTechnologyLv(kGoldTechnology, 2);
    EXPECT_EQ(GameGlobalData::getTechnologysLv(kGoldTechnology), 2);
    EXPECT_EQ(GameGlobalData::getTechnologysLv(kBuildTechnology), 0);
}

TEST_F(GameGlobalDataTest, SkillLevelsStartAtOneAndStopAtTheRowsMaxLv) {
    start();
    EXPECT_EQ(GameGlobalData::getSkillLv(kMeteor), 1);
    GameGlobalData::upgradeSkillLvOne(kMeteor);
    EXPECT_EQ(GameGlobalData::getSkillLv(kMeteor), 2);

    // Never asked before: counts as 1, so one upgrade gives 2.
    GameGlobalData::upgradeSkillLvOne(kLightning);
    EXPECT_EQ(GameGlobalData::getSkillLv(kLightning), 2);

    // Starting from level 2, the first of these five reaches 3 and the other four have no effect.
    for (int i = 0; i < 5; ++i) {
        GameGlobalData::upgradeSkillLvOne(kMeteor);
    }
    EXPECT_EQ(GameGlobalData::getSkillLv(kMeteor), 3) << "its MaxLv";

    // Without a row there is no MaxLv to stop at, so the level rises from the assumed 1 to 2.
    GameGlobalData::upgradeSkillLvOne(4242);
    EXPECT_EQ(GameGlobalData::getSkillLv(4242), 2) << "an id without a row";
}

TEST_F(GameGlobalDataTest, ABattlesActiveSkillsAreMadeOnceTickInRequestOrderAndFollowUpgrades) {
    start();
    useFakeActiveSkills();
    // Upgraded before the battle asks for the skill: the object is then made at level 2 straight
    // away, as made[0] shows below.
    GameGlobalData::upgradeSkillLvOne(kLightning);
    ActiveSkills battle;
    const auto lightning = battle.get(kLightning);
    const auto guard = battle.get(kSummonGuard);
    const auto meteor = battle.get(kMeteor);
    // A second request returns the object made before, so made stays at three entries.
    EXPECT_EQ(battle.get(kLightning), lightning);
    ASSERT_EQ(made.size(), 3u);
    // The guard summon goes through a maker of its own, while all three skills still appear in
    // made.
    EXPECT_EQ(summonGuardsMade, std::vector<int>{kSummonGuard});
    EXPECT_EQ(made[0]->level, 2);
    EXPECT_EQ(made[1]->level, 1);

    battle.OnFrameUpdate();
    // The expected order is that of the three get() calls above.
    EXPECT_EQ(ticks, (std::vector<int>{kLightning, kSummonGuard, kMeteor}));

    // The meteor was made at level 1 and is still held by the battle, so the upgrade has to reach
    // the living object as well as the stored level.
    GameGlobalData::upgradeSkillLvOne(kMeteor);
    EXPECT_EQ(made[2]->level, 2);

    // The battle goes: its skills are finished and forgotten; the level stays for the next.
    battle.finishAll();
    EXPECT_TRUE(battle.empty());
    for (const auto& skill : made) {
        EXPECT_TRUE(skill->finished) << skill->id;
    }
    // Keeps the finished skills alive. If they were freed, the new meteor could be placed at the
    // same address and the comparison with held[2] would fail by chance.
    const auto held = made;
    made.clear();
    // No battle holds the skill now, so just the stored level rises, from 2 to 3. The next battle
    // reads it when it makes its own object.
    GameGlobalData::upgradeSkillLvOne(kMeteor);
    ActiveSkills next;
    next.get(kMeteor);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NE(made[0], held[2]);
    EXPECT_EQ(made[0]->level, 3);
}

TEST_F(GameGlobalDataTest, ActiveSkillWithoutAMakerIsNotHeld) {
    start();
    tests::LogCapture log;
    ActiveSkills battle;
    // The failed request must not leave a null entry behind, since OnFrameUpdate below walks over
    // what is held.
    EXPECT_EQ(battle.get(kMeteor), nullptr);
    EXPECT_TRUE(log.contains("10000"));
    EXPECT_TRUE(battle.empty());
    battle.OnFrameUpdate();

    // The guard summons have a class of their own and are never made as a plain skill.
    ActiveSkillMakers::setPlain(
        [this](int id, int level) { return std::make_shared<FakeActiveSkill>(id, level, ticks); });
    EXPECT_EQ(battle.get(kSummonGuard), nullptr);
    EXPECT_NE(battle.get(kMeteor), nullptr);
}

// A skill may ask for another one from inside its own tick, which makes the collection grow while
// it is being walked. A loop holding iterators or references into a growing vector would break at
// this point.
TEST_F(GameGlobalDataTest, ASkillRequestedDuringATickIsSafe) {
    start();
    ActiveSkills battle;
    // Asks for the lightning in each of its ticks and writes nothing to ticks itself, so the list
    // shows the lightning's ticks alone.
    class Requesting final : public IActiveSkill {
    public:
        explicit Requesting(ActiveSkills& battle) : battle(battle) {}
        void OnFrameUpdate() override { battle.get(kLightning); }
        void setLevel(int) override {}
        void Finish() override {}
        ActiveSkills& battle;
    };
    ActiveSkillMakers::setPlain([this, &battle](int id, int level) -> std::shared_ptr<IActiveSkill> {
        if (id == kMeteor) {
            return std::make_shared<Requesting>(battle);
        }
        return std::make_shared<FakeActiveSkill>(id, level, ticks);
    });
    battle.get(kMeteor);
    battle.OnFrameUpdate();
    battle.OnFrameUpdate();
    // Two updates give two ticks: the lightning made during the first update already runs in that
    // same update, and the second request returns the existing object instead of a new one.
    EXPECT_EQ(ticks, (std::vector<int>{kLightning, kLightning}));
}

TEST_F(GameGlobalDataTest, HeroDeathTimeFollowsTheServerClock) {
    std::int64_t now = 1000;
    // The lambda captures now by reference, so assigning to the variable moves the server clock.
    GameGlobalData::setServerTime([&] { return now; });
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(kHeroA), 0);
    GameGlobalData::addHeroDeadTime(kHeroA);
    now = 1042;
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(kHeroA), 42);
    // A second death replaces the first time stamp. At 1050 the result is 1050 - 1042 = 8, not the
    // 50 since the first death.
    GameGlobalData::addHeroDeadTime(kHeroA);
    now = 1050;
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(kHeroA), 8);

    // Without a server clock the times come from the device's UTC seconds: 2005 - 2000 = 5.
    GameGlobalData::setServerTime(nullptr);
    clock->utc = 2000;
    GameGlobalData::addHeroDeadTime(kHeroB);
    clock->utc = 2005;
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(kHeroB), 5);
}

TEST_F(GameGlobalDataTest, UnlocksKeepEachIdOnceInOrder) {
    // Repeats of 5 and 3 are ignored and keep the place of their first unlock, so the record lists
    // 5, 3, 9.
    for (const int id : {5, 3, 5, 9, 3}) {
        GameGlobalData::unlockMonster(id);
        // Towers get ten times the id, so the two lists share no number. That is what lets the
        // last two checks show that they are kept apart: 30 is an unlocked tower but no monster.
        GameGlobalData::unlockTower(id * 10);
    }
    const auto record = saved();
    EXPECT_EQ(std::vector<int>(record.unlockmonsterid().begin(), record.unlockmonsterid().end()),
              (std::vector<int>{5, 3, 9}));
    EXPECT_EQ(std::vector<int>(record.unlocktowerid().begin(), record.unlocktowerid().end()),
              (std::vector<int>{50, 30, 90}));
    EXPECT_TRUE(GameGlobalData::checkTowerUnlock(30));
    EXPECT_FALSE(GameGlobalData::checkMonsterUnlock(30));
}

TEST_F(GameGlobalDataTest, ShopCountsEveryPurchase) {
    for (int i = 0; i < 3; ++i) {
        GameGlobalData::addShopInfo(kShopItem);
    }
    // Buying the same item again raises its count and does not make a second entry. An item that
    // was not bought counts as 0.
    EXPECT_EQ(GameGlobalData::getShopInfo(kShopItem), 3);
    EXPECT_EQ(GameGlobalData::getShopInfo(8), 0);
}

TEST_F(GameGlobalDataTest, UsingAPurchaseSpendsOneAndTheLastRemovesTheEntry) {
    GameGlobalData::addShopInfo(kShopItem);
    GameGlobalData::addShopInfo(kShopItem);
    EXPECT_TRUE(GameGlobalData::useShopInfo(kShopItem));
    EXPECT_EQ(GameGlobalData::getShopInfo(kShopItem), 1);
    // Spends the last one. From here the item is gone from the map instead of staying with a count
    // of 0, and further use returns false without going below zero.
    EXPECT_TRUE(GameGlobalData::useShopInfo(kShopItem));
    EXPECT_FALSE(GameGlobalData::getShopItems().contains(kShopItem)) << "nothing left to offer or save";
    EXPECT_FALSE(GameGlobalData::useShopInfo(kShopItem));
    EXPECT_FALSE(GameGlobalData::useShopInfo(8)) << "never bought";
    EXPECT_TRUE(GameGlobalData::getShopItems().empty());
}

TEST_F(GameGlobalDataTest, RecordRoundTrip) {
    start();
    GameGlobalData::addTechnologyLv(kGoldTechnology, 3);
    // Level 0 is the same as having no entry, so this technology is not written; the record is
    // expected to hold one technology, not two.
    GameGlobalData::addTechnologyLv(kBuildTechnology, 0);
    GameGlobalData::setHeroInBattle(kHeroB);
    GameGlobalData::upgradeStar(kHeroB);
    GameGlobalData::upgradeStar(kHeroB);
    GameGlobalData::addLevelStar(3, 2);
    GameGlobalData::addLevelStar(1, 3);
    GameGlobalData::unlockMonster(kMonster);
    GameGlobalData::unlockTower(kTower);
    GameGlobalData::SetStatus(BuffType::TowerBuildCostGoldDecrease, 0.09f);
    // Larger than 32 bits can hold, so a time cut to an int on the way would be noticed. This
    // status has a time but no value, the one before it a value but no time, and both have to
    // survive.
    GameGlobalData::SetStatusTime(BuffType::DoubleGoldDuration, 123456789012);
    GameGlobalData::addShopInfo(kShopItem);

    // Saving twice into one record leaves one entry of each.
    GameProgressInfo record;
    // save() has to replace the lists in the record. If it appended, the second call would double
    // them, and with them the file at each save.
    save(record);
    save(record);
    EXPECT_EQ(record.status_size(), 2);
    EXPECT_EQ(record.unlocktechnologyids_size(), 1);
    // Hero B alone was upgraded, yet both heroes of the configuration are written, the other with
    // 0 stars.
    EXPECT_EQ(record.heros_size(), 2);
    EXPECT_EQ(record.shopinfos_size(), 1);
    EXPECT_EQ(record.unlockmonsterid_size(), 1);

    GameProgressInfo parsed;
    // Going through the encoded bytes drops what exists only in memory, as a real save file would.
    ASSERT_TRUE(parsed.ParseFromString(record.SerializeAsString()));
    // Without this the checks below could be met by values that were still there from before.
    GameGlobalData::reset();
    load(parsed);
    EXPECT_EQ(GameGlobalData::getTechnologysLv(kGoldTechnology), 3);
    EXPECT_EQ(GameGlobalData::ToBattleHeroId, kHeroB);
    EXPECT_EQ(GameGlobalData::getHeroStar(kHeroB), 2);
    EXPECT_EQ(GameGlobalData::getHeroStar(kHeroA), 0);
    EXPECT_EQ(GameGlobalData::getLevelStar(3), 2);
    EXPECT_EQ(GameGlobalData::getLevelStar(1), 3);
    EXPECT_TRUE(GameGlobalData::checkMonsterUnlock(kMonster));
    EXPECT_TRUE(GameGlobalData::checkTowerUnlock(kTower));
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::TowerBuildCostGoldDecrease), 0.09f);
    EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleGoldDuration), 123456789012);
    EXPECT_EQ(GameGlobalData::getShopInfo(kShopItem), 1);
    // Saving what was just loaded gives the same bytes, so entries are neither lost nor reordered
    // by a round trip.
    EXPECT_EQ(saved().SerializeAsString(), record.SerializeAsString());
}

TEST_F(GameGlobalDataTest, RepeatedIdsTakeTheirLastEntry) {
    start();
    GameProgressInfo record;
    // The later value is higher for the status and the hero but lower for the technology, so
    // taking the highest or the first entry would fail one of the three.
    for (const float value : {0.1f, 0.3f}) {
        auto* status = record.add_status();
        status->set_id(1006);
        status->set_value(value);
    }
    for (const int lv : {4, 2}) {
        auto* technology = record.add_unlocktechnologyids();
        technology->set_id(kGoldTechnology);
        technology->set_lv(lv);
    }
    for (const int star : {1, 3}) {
        auto* hero = record.add_heros();
        hero->set_id(kHeroA);
        hero->set_star(star);
    }
    load(record);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::CritDamage), 0.3f);
    EXPECT_EQ(GameGlobalData::getTechnologysLv(kGoldTechnology), 2);
    EXPECT_EQ(GameGlobalData::getHeroStar(kHeroA), 3);
    // The repetition is gone after loading, so the next save writes one entry.
    EXPECT_EQ(saved().status_size(), 1);
}

TEST_F(GameGlobalDataTest, HeroTableChangesBetweenRuns) {
    start();
    // Loads an empty hero list before the upgrades, so both heroes go from 0 to 1 star.
    GameGlobalData::UpdateHeroSD({});
    GameGlobalData::upgradeStar(kHeroA);
    GameGlobalData::upgradeStar(kHeroB);
    const GameProgressInfo record = saved();

    // Hero 3 is added and hero 2 removed by a content update.
    auto changed = smallConfigs();
    // The arguments are a start index and a count: this removes one row at index 1, which is hero
    // 2.
    changed.mutable_heroconfigs()->DeleteSubrange(1, 1);
    auto* added = changed.add_heroconfigs();
    // A row has its id twice, as the key of the table entry and inside the value, and both have to
    // be set alike.
    added->set_key(3);
    added->mutable_value()->set_id(3);
    restartWith(changed);
    tests::LogCapture log;
    load(record);
    EXPECT_EQ(GameGlobalData::getHeroStar(kHeroA), 1);
    EXPECT_EQ(GameGlobalData::getHeroStar(3), 0);
    EXPECT_EQ(log.count("hero 2 dropped"), 1u);
    // The next save follows the new table: hero 2 is no longer written, and hero 3 appears with 0
    // stars although the old record did not know it.
    const auto again = saved();
    ASSERT_EQ(again.heros_size(), 2);
    EXPECT_EQ(again.heros(0).id(), kHeroA);
    EXPECT_EQ(again.heros(0).star(), 1);
    EXPECT_EQ(again.heros(1).id(), 3);
    EXPECT_EQ(again.heros(1).star(), 0);
}

// One damaged entry per case, and two ways to deal with it. An id without a row, or a status that
// is not a finite number, drops the entry; a level, star or purchase count out of range is brought
// back to the nearest limit. A value clamped to 0 counts as absent and is not saved again.
TEST_F(GameGlobalDataTest, DamagedRecordLoadsWhatMakesSense) {
    start();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(GameProgressInfo&)> damage;
        // Runs after the load and asks the live state or a new save for the one thing the damage
        // could have spoiled.
        std::function<bool()> loaded;
        const char* logged;
    };
    const auto technology = [](int id, int lv) {
        // The returned function runs after this one has ended, so it captures id and lv by value.
        return [=](GameProgressInfo& r) {
            auto* e = r.add_unlocktechnologyids();
            e->set_id(id);
            e->set_lv(lv);
        };
    };
    const auto hero = [](int id, int star) {
        return [=](GameProgressInfo& r) {
            auto* e = r.add_heros();
            e->set_id(id);
            e->set_star(star);
        };
    };
    const auto level = [](int id, int star) {
        return [=](GameProgressInfo& r) {
            auto* e = r.add_levels();
            e->set_id(id);
            e->set_star(star);
        };
    };
    const auto status = [](int id, float value) {
        return [=](GameProgressInfo& r) {
            auto* e = r.add_status();
            e->set_id(id);
            e->set_value(value);
            // A dropped status has to lose its time as well as its value, which the infinite case
            // checks through GetStatusTime.
            e->set_time(99);
        };
    };
    const auto shop = [](int id, int count) {
        return [=](GameProgressInfo& r) {
            auto* e = r.add_shopinfos();
            e->set_id(id);
            e->set_buycount(count);
        };
    };
    // A limit can come from the configuration or from the rule itself. Technology level 99 and
    // hero star 1000 both stop at the 3 of their rows, seven stars on a level stop at the 3 a map
    // can give, and negative numbers stop at 0.
    const Case cases[] = {
        {"technology without a row", technology(77, 2), [] { return saved().unlocktechnologyids().empty(); },
         "technology 77 dropped"},
        {"technology past its maximum", technology(kBuildTechnology, 99),
         [] { return GameGlobalData::getTechnologysLv(kBuildTechnology) == 3; }, "clamped to 3"},
        {"negative technology level", technology(kGoldTechnology, -4),
         [] { return saved().unlocktechnologyids().empty(); }, "clamped to 0"},
        {"hero without a row", hero(-9, 2), [] { return GameGlobalData::getHeroStar(-9) == 0; },
         "hero -9 dropped"},
        {"hero past its maximum", hero(kHeroB, 1000), [] { return GameGlobalData::getHeroStar(kHeroB) == 3; },
         "clamped to 3"},
        {"level with seven stars", level(2, 7), [] { return GameGlobalData::getLevelStar(2) == 3; },
         "clamped to 3"},
        {"level with negative stars", level(2, -1), [] { return saved().levels().empty(); }, "clamped to 0"},
        {"status that is no BuffType", status(42, 1.0f), [] { return saved().status().empty(); },
         "status 42 dropped"},
        // A NaN discount would turn into an undefined build cost.
        {"status NaN", status(1003, nan),
         [] {
             // The price of 100 must come back unchanged: with the status dropped there is no
             // discount left to apply.
             ConfigProtobuf::TowerConfig tower;
             tower.set_costgold(100);
             return saved().status().empty() && GameGlobalData::getBuildTowerCostGold(tower) == 100;
         },
         "status 1003 dropped"},
        {"status infinite", status(1006, -inf), [] { return GameGlobalData::GetStatusTime(1006) == 0; },
         "status 1006 dropped"},
        {"shop item without a row", shop(8, 1), [] { return saved().shopinfos().empty(); },
         "shop item 8 dropped"},
        {"negative purchases", shop(kShopItem, -5),
         [] { return GameGlobalData::getShopInfo(kShopItem) == 0; }, "clamped to 0"},
        {"monster without a row", [](GameProgressInfo& r) { r.add_unlockmonsterid(1); },
         [] { return saved().unlockmonsterid().empty(); }, "monster 1 dropped"},
        {"tower without a row", [](GameProgressInfo& r) { r.add_unlocktowerid(1); },
         [] { return saved().unlocktowerid().empty(); }, "tower 1 dropped"},
        {"monster repeated",
         [](GameProgressInfo& r) {
             r.add_unlockmonsterid(kMonster);
             r.add_unlockmonsterid(kMonster);
         },
         [] { return saved().unlockmonsterid_size() == 1; }, "repeated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameProgressInfo record;
        c.damage(record);
        tests::LogCapture log;
        // There is no reset between cases, so load() has to replace what was there. The technology
        // clamped to 3 in one case must be gone when the next expects an empty technology list.
        load(record);
        EXPECT_TRUE(c.loaded());
        // Exactly one message for the damage and one line naming the progress record: an entry is
        // reported once, and a sound part of the record causes no noise.
        EXPECT_EQ(log.count(c.logged), 1u);
        EXPECT_EQ(log.count("progress record"), 1u);
    }
}

// A map removed in the editor and added back must not cost the player its stars.
TEST_F(GameGlobalDataTest, StarsOfAMapNotInTheCollectionAreKeptSavedAndCounted) {
    start();
    GameProgressInfo record;
    // Map 55 is not in the collection and map 1 is. Its entry comes first in the record, yet the
    // save below lists map 1 before it.
    for (const auto& [id, star] : {std::pair{55, 3}, std::pair{1, 2}}) {
        auto* entry = record.add_levels();
        entry->set_id(id);
        entry->set_star(star);
    }
    tests::LogCapture log;
    load(record);
    EXPECT_EQ(log.count("progress record"), 0u);
    EXPECT_EQ(GameGlobalData::getLevelStar(55), 3);
    // 3 + 2: the stars of the unknown map still count towards what the player can spend.
    EXPECT_EQ(GameGlobalData::getCurrentStarNum(), 5);
    EXPECT_EQ(GameGlobalData::getMinUnlockMapId(), 2) << "only maps of the collection can be unlocked";
    const auto again = saved();
    ASSERT_EQ(again.levels_size(), 2);
    EXPECT_EQ(again.levels(0).id(), 1);
    EXPECT_EQ(again.levels(1).id(), 55);
    EXPECT_EQ(again.levels(1).star(), 3);
}

TEST_F(GameGlobalDataTest, WithoutAStoreNothingIsLoaded) {
    // This test does not call start(), so there are no tables to check a record against. The 2
    // stars set here must survive the load, whose record holds 3.
    GameGlobalData::addLevelStar(1, 2);
    GameProgressInfo record;
    auto* level = record.add_levels();
    level->set_id(1);
    level->set_star(3);
    tests::LogCapture log;
    load(record);
    EXPECT_EQ(GameGlobalData::getLevelStar(1), 2);
    EXPECT_TRUE(log.contains("no configuration store"));
    GameProgressInfo out;
    // The hero list is built from the configuration table, so without one it stays empty.
    GameGlobalData::toHeroSD(*out.mutable_heros());
    EXPECT_TRUE(out.heros().empty());
}

// Sets the three fields the attack formulas need and leaves the others at their protobuf defaults.
ConfigProtobuf::TowerConfig towerRow(int minAttack, int maxAttack, int element) {
    ConfigProtobuf::TowerConfig row;
    row.set_minattack(minAttack);
    row.set_maxattack(maxAttack);
    row.set_wuxing(element);
    return row;
}

// The attack range defaults to 0 because the cost and cooldown tests do not look at it.
ConfigProtobuf::SkillConfig skillRow(int attackInterval, double upgradeCostGold, int minAttack = 0,
                                     int maxAttack = 0) {
    ConfigProtobuf::SkillConfig row;
    row.set_attackinterval(attackInterval);
    row.set_upgradecostgold(upgradeCostGold);
    row.set_minattack(minAttack);
    row.set_maxattack(maxAttack);
    return row;
}

TEST_F(GameGlobalDataTest, TowerAttackIntervalRoundsHalvesToEven) {
    struct Case {
        float seconds;
        int expected;
    };
    // Seconds become steps at 30 per second. 0.75 gives 22.5 and goes down to the even 22, while
    // 1.25 gives 37.5 and goes up to the even 38. Rounding halves up would turn the first into 23,
    // and cutting off would turn the second into 37.
    const Case cases[] = {{0.75f, 22}, {1.25f, 38}, {1.0f, 30}, {0.85f, 26}, {0.05f, 2}, {2.5f, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        ConfigProtobuf::TowerConfig row;
        row.set_attackinterval(c.seconds);
        EXPECT_EQ(GameGlobalData::GetTowerAttackSpeed(row), c.expected);
    }
}

TEST_F(GameGlobalDataTest, BuildCostFollowsTheTechnologyStatus) {
    struct Case {
        const char* name;
        // An empty optional leaves the status unset, which is not the same as setting it to 0.
        std::optional<float> decrease;
        int cost;
        int expected;
    };
    // The cost is multiplied by one minus the status and the fraction is dropped: 125 * 0.97 is
    // 121.25, so 121 is charged. 100 * 0.91 has to come out as 91 and not 90, although 0.09 has no
    // exact binary form.
    const Case cases[] = {
        {"no status", std::nullopt, 137, 137},
        {"a tenth off", 0.1f, 100, 90},
        {"three per cent rounds down", 0.03f, 125, 121},
        {"three levels of three per cent", 0.09f, 100, 91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the discount of the previous case, which a case without a status would otherwise
        // inherit.
        GameGlobalData::reset();
        if (c.decrease) {
            GameGlobalData::SetStatus(BuffType::TowerBuildCostGoldDecrease, *c.decrease);
        }
        ConfigProtobuf::TowerConfig row;
        row.set_costgold(c.cost);
        tests::LogCapture log;
        EXPECT_EQ(GameGlobalData::getBuildTowerCostGold(row), c.expected);
        // The line is logged once per call, also when no discount applies.
        EXPECT_EQ(log.count("建造费用减少："), 1u);
    }
}

TEST_F(GameGlobalDataTest, SkillUpgradeCostUsesASinglePrecisionPower) {
    struct Case {
        double base;
        int lv;
        double expected;
    };
    // 1.1 in single precision is a little above 1.1, so every level above 0 rounds up once more.
    const Case cases[] = {{100, 0, 100}, {100, 1, 111}, {100, 2, 122}, {100, 3, 134},
                          {100, 4, 147}, {50, 3, 67},   {0, 4, 0}};
    // The price is the base times 1.1 to the power of the level, rounded up. At level 2 the
    // product is slightly more than 121, hence 122, where exact arithmetic would give 121. For
    // base 50 at level 3 it is 66.55, which gives 67 either way, and at level 0 the factor is
    // exactly 1, so 100 stays 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " at " + std::to_string(c.lv));
        EXPECT_EQ(GameGlobalData::getSkillUpgradeCostGold(skillRow(0, c.base), c.lv), c.expected);
    }
}

TEST_F(GameGlobalDataTest, SkillCoolDownLosesATenthPerLevel) {
    struct Case {
        int interval;
        int lv;
        int expected;
    };
    // The interval is multiplied by 1 - 0.1 * level and rounded down. Tiny errors then cost a
    // whole step: 30 at level 8 should be 6 but comes out as 5. At level 12 the factor is
    // negative, and 600 gives slightly less than -120, which rounds down to -121; cutting off the
    // fraction would give -120. The result is not held at 0.
    const Case cases[] = {{30, 0, 30},  {30, 1, 27},   {30, 2, 24},   {30, 3, 21},  {30, 4, 18},
                          {30, 5, 15},  {30, 6, 11},   {30, 7, 9},    {30, 8, 5},   {30, 9, 2},
                          {100, 1, 90}, {300, 2, 240}, {600, 5, 300}, {600, 10, 0}, {600, 12, -121}};
    // Level 6 and level 12 land just below a whole number in single precision.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.interval) + " at " + std::to_string(c.lv));
        EXPECT_EQ(GameGlobalData::getSkillCD(skillRow(c.interval, 0), c.lv), c.expected);
    }
}

TEST_F(GameGlobalDataTest, SkillAttackScalesASinglePrecisionRoll) {
    // 1 + 0.1 * 3 in single precision lies just below 1.3.
    engine::RandomStream random(7);
    // The factor is about 1.29999995 in single precision, but its product with 40 is kept in
    // double precision. Rounding the result to a float or working in double throughout would both
    // miss the expected digits.
    EXPECT_DOUBLE_EQ(GameGlobalData::getSkillAttack(skillRow(0, 0, 40, 40), 3, random), 51.99999809265137);
    EXPECT_DOUBLE_EQ(GameGlobalData::getSkillAttack(skillRow(0, 0, 40, 40), 0, random), 40.0);

    std::vector<double> rolls;
    // With 200 evenly spread rolls it is very unlikely that none falls within 1 of either end, so
    // the four checks below show that the whole range from 10 to 20 is used and not left.
    for (int i = 0; i < 200; ++i) {
        rolls.push_back(GameGlobalData::getSkillAttack(skillRow(0, 0, 10, 20), 0, random));
    }
    const auto [low, high] = std::minmax_element(rolls.begin(), rolls.end());
    EXPECT_GE(*low, 10.0);
    EXPECT_LE(*high, 20.0);
    EXPECT_LT(*low, 11.0);
    EXPECT_GT(*high, 19.0);
    EXPECT_EQ(GameGlobalData::getSkillDesc(skillRow(0, 0), 2), "");
}

TEST_F(GameGlobalDataTest, TechnologyPriceAndValue) {
    ConfigProtobuf::TechnologyConfig row;
    row.set_id(kBuildTechnology);
    // The list is indexed by the current level: entry 0 is the price of going from level 0 to 1.
    for (const int price : {1, 2, 3}) {
        row.add_upgradecoststar(price);
    }
    row.add_bufftypesvaule(0.03f);
    struct Case {
        int lv;
        int expected;
    };
    // Levels outside the list are moved to its nearest end: 3 and 9 get the last price 3, and -1
    // gets the first price 1.
    for (const Case& c : {Case{0, 1}, Case{2, 3}, Case{3, 3}, Case{9, 3}, Case{-1, 1}}) {
        SCOPED_TRACE(c.lv);
        EXPECT_EQ(GameGlobalData::getTechnologyUpgradeCostStar(row, c.lv), c.expected);
    }
    // The value grows with the level: 0.03 * 3.
    EXPECT_FLOAT_EQ(GameGlobalData::getTechnologyValue(row, 3, 0), 0.09f);

    tests::LogCapture log;
    // A row without prices and a value index past the list both answer 0 and leave a log line
    // instead of reading outside the list. The count of 2 below belongs to these two calls.
    EXPECT_EQ(GameGlobalData::getTechnologyUpgradeCostStar(ConfigProtobuf::TechnologyConfig(), 0), 0);
    EXPECT_EQ(GameGlobalData::getTechnologyValue(row, 3, 1), 0.0f);
    EXPECT_EQ(log.count("GameGlobalData::getTechnology"), 2u);

    // The calls above take the row itself and need no configuration; from here the technology is
    // looked up by id.
    start();
    GameGlobalData::addTechnologyLv(kGoldTechnology, 4);
    EXPECT_FLOAT_EQ(GameGlobalData::getTechnologyValue(kGoldTechnology, 0), 0.4f);
    EXPECT_EQ(GameGlobalData::getTechnologyValue(kBuildTechnology, 0), 0.0f);
    // An unknown id is an error of the caller and throws, unlike a known technology at level 0,
    // which gives 0.
    EXPECT_THROW(GameGlobalData::getTechnologyValue(77, 0), KeyNotFoundError);
}

TEST_F(GameGlobalDataTest, StarsEarnedSpentAndLeft) {
    start();
    GameGlobalData::addLevelStar(1, 3);
    GameGlobalData::addLevelStar(3, 2);
    GameGlobalData::addLevelStar(2, 3);
    // Prices 1, 1, 2, 2, 3 at level 3, and 1, 2, 3 at level 3; level 5 would price its two
    // levels past the list at the last price.
    GameGlobalData::addTechnologyLv(kGoldTechnology, 3);
    GameGlobalData::addTechnologyLv(kBuildTechnology, 3);
    tests::LogCapture log;
    EXPECT_EQ(GameGlobalData::getCurrentStarNum(), 8);
    // The first technology costs 1 + 1 + 2 = 4 for three levels, the second 1 + 2 + 3 = 6.
    EXPECT_EQ(GameGlobalData::getUsedStarNum(), 10);
    // 8 - 10 is returned as it is. A record can hold more levels than its stars would pay for, so
    // callers have to expect a negative number.
    EXPECT_EQ(GameGlobalData::getUsableStarNum(), -2);
    EXPECT_TRUE(log.contains("starNum:8"));
    EXPECT_TRUE(log.contains("usedStar:10"));

    GameGlobalData::addTechnologyLv(kBuildTechnology, 5);
    // A technology without a row has no prices, so it adds nothing to the sum and is only logged.
    // The new total is 4 for the first technology and 6 + 3 + 3 = 12 for the second.
    GameGlobalData::addTechnologyLv(77, 2);
    log.clear();
    EXPECT_EQ(GameGlobalData::getUsedStarNum(), 16);
    EXPECT_TRUE(log.contains("technology 77 has no configuration row"));
}

TEST_F(GameGlobalDataTest, FirstMapWithoutStars) {
    start();
    // Returns the lowest map id that has no stars yet, so it moves on by one with each result
    // below.
    EXPECT_EQ(GameGlobalData::getMinUnlockMapId(), 1);
    GameGlobalData::addLevelStar(1, 1);
    EXPECT_EQ(GameGlobalData::getMinUnlockMapId(), 2);
    GameGlobalData::addLevelStar(2, 1);
    EXPECT_EQ(GameGlobalData::getMinUnlockMapId(), 3);
    GameGlobalData::addLevelStar(3, 1);
    // Stands for "no such map": it comes back when the maps all have stars and also, further down,
    // when the collection is empty. Callers must not use it as a map id.
    EXPECT_EQ(GameGlobalData::getMinUnlockMapId(), 9999999);

    // The collection is emptied in the fixture and takes effect through the restart.
    maps.clear_data();
    restartWith(configs);
    EXPECT_EQ(GameGlobalData::getMinUnlockMapId(), 9999999);
}

TEST_F(GameGlobalDataTest, ElementOfEveryHour) {
    // Indexed by the hour. Each of the elements 1 to 4 has a block of four hours with two hours of
    // element 5 on either side; the block of element 3 runs over midnight, from 21 to 0.
    const int expected[24] = {3, 5, 5, 2, 2, 2, 2, 5, 5, 4, 4, 4, 4, 5, 5, 1, 1, 1, 1, 5, 5, 3, 3, 3};
    for (int hour = 0; hour < 24; ++hour) {
        SCOPED_TRACE(hour);
        clock->local.hour = hour;
        // The last minute of the hour still belongs to it, so the hour is not rounded up.
        clock->local.minute = 59;
        EXPECT_EQ(GameGlobalData::GetWuXing(), expected[hour]);
        // 0 and 6 lie outside the elements in the table and have to give 0 at any hour.
        for (int t = 0; t <= 6; ++t) {
            EXPECT_EQ(GameGlobalData::getWuXingValue(t), t == expected[hour] ? 1.0f : 0.0f);
        }
    }
}

TEST_F(GameGlobalDataTest, YinYangCurve) {
    // Half past midnight is 0.5 hours, so the curve gives |sin(0.5 * pi / 24)|, about 0.065.
    // Minutes count here, unlike for the element of the hour.
    clock->local.hour = 0;
    clock->local.minute = 30;
    EXPECT_EQ(GameGlobalData::GetWuXing(), 3);
    EXPECT_FLOAT_EQ(GameGlobalData::GetYinYang(1),
                    static_cast<float>(std::fabs(std::sin(0.5 * 3.1415927 / 24))));
    EXPECT_FLOAT_EQ(GameGlobalData::GetYinYang(0), 1.0f - GameGlobalData::GetYinYang(1));

    // Noon is the top of the curve: 12 * pi / 24 is a quarter turn, whose sine is 1. Argument 0
    // gives the rest up to 1, and 5 behaves like 1.
    clock->local.hour = 12;
    clock->local.minute = 0;
    EXPECT_EQ(GameGlobalData::GetYinYang(1), 1.0f);
    EXPECT_EQ(GameGlobalData::GetYinYang(0), 0.0f);
    EXPECT_EQ(GameGlobalData::GetYinYang(5), 1.0f);

    clock->local.hour = 0;
    clock->local.minute = 0;
    EXPECT_EQ(GameGlobalData::GetYinYang(1), 0.0f);
    EXPECT_EQ(GameGlobalData::GetYinYangValue(1), 0.0f);
}

// Hundreds of towers per step must not read the wall clock hundreds of times, and must all
// see one hour even when the step runs across its turn.
TEST_F(GameGlobalDataTest, ALogicStepReadsTheClockOnce) {
    // Counts the reads of local time. The counter is mutable because localNow() is const.
    class CountingClock final : public engine::Clock {
    public:
        engine::LocalDateTime localNow() const override {
            ++reads;
            return local;
        }
        std::int64_t utcSeconds() const override { return 0; }
        double realtimeSinceStartup() const override { return 0; }
        engine::LocalDateTime local;
        mutable int reads = 0;
    };
    const auto counting = std::make_shared<CountingClock>();
    counting->local.hour = 5; // wood
    engine::Clock::install(counting);
    const auto row = towerRow(12, 20, GameConst::WuXing_Mu);

    // The hour is taken here and kept until endLogicStep(). Taking it at the first use instead
    // would already see the 15 set on the next line.
    GameGlobalData::beginLogicStep();
    counting->local.hour = 15; // metal, from the next step on
    for (int tower = 0; tower < 300; ++tower) {
        // 12 doubled, because the tower's element still matches the hour 5 held by the step.
        EXPECT_EQ(GameGlobalData::GetTowerMinAttack(row, true), 24);
        GameGlobalData::GetYinYang(1);
    }
    EXPECT_EQ(counting->reads, 1);
    GameGlobalData::endLogicStep();

    // The second read. The hour is now 15, whose element differs from the tower's, so the plain 12
    // comes back.
    EXPECT_EQ(GameGlobalData::GetTowerMinAttack(row, true), 12) << "between steps the clock is read";
    GameGlobalData::beginLogicStep();
    EXPECT_EQ(GameGlobalData::GetWuXing(), 1);
    GameGlobalData::endLogicStep();
    // One read for the first step, one for the call between the steps and one for the second step.
    EXPECT_EQ(counting->reads, 3);
    // The installed clock is shared, so the fixture's own has to return before other code relies
    // on it. The checks above are EXPECTs, which do not leave the test early, so this line is
    // reached even if one fails.
    engine::Clock::install(clock);
}

TEST_F(GameGlobalDataTest, TowerAttackDoublesOnlyWithTheFlagInItsHour) {
    clock->local.hour = 5; // wood
    struct Case {
        const char* name;
        int element;
        bool flag;
        double min;
        double max;
    };
    // Doubling needs both conditions: the flag alone or the matching element alone leaves 12 and
    // 20 as they are.
    const Case cases[] = {
        {"flag off", GameConst::WuXing_Mu, false, 12, 20},
        {"element of the hour", GameConst::WuXing_Mu, true, 24, 40},
        {"another element", GameConst::WuXing_Tu, true, 12, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = towerRow(12, 20, c.element);
        EXPECT_EQ(GameGlobalData::GetTowerMinAttack(row, c.flag), c.min);
        EXPECT_EQ(GameGlobalData::GetTowerMaxAttack(row, c.flag), c.max);
    }
    ConfigProtobuf::TowerConfig row;
    row.set_attackrange(3.25f);
    EXPECT_EQ(GameGlobalData::GetTowerAttackRange(row), 3.25f);
}

} // namespace
} // namespace data
