#include "data/GameGlobalData.h"

#include "data/ActiveSkillMakers.h"
#include "data/GameLogicEventConst.h"
#include "data/ProtoCodec.h"
#include "engine/core/Clock.h"
#include "library/events/EventCenter.h"
#include "tests/data/DataFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace data {
namespace {

using SaveDataProtobuf::GameProgressInfo;

constexpr int kHeroA = 1;
constexpr int kHeroB = 2;
constexpr int kGoldTechnology = 1001;
constexpr int kBuildTechnology = 1003;
constexpr int kMeteor = 10000;
constexpr int kLightning = 10001;
constexpr int kSummonGuard = 10002;
constexpr int kTower = 10011;
constexpr int kMonster = 2001;
constexpr int kShopItem = 7;

// Two heroes (5 and 3 stars at most), two technologies, three active skills, one tower, one
// monster, one shop item, and maps 3, 1 and 2 in that order.
ConfigProtobuf::Configs smallConfigs() {
    ConfigProtobuf::Configs configs;
    for (const auto& [id, maxStar] : std::map<int, int>{{kHeroA, 5}, {kHeroB, 3}}) {
        auto* hero = configs.add_heroconfigs();
        hero->set_key(id);
        hero->mutable_value()->set_id(id);
        hero->mutable_value()->set_maxstar(maxStar);
    }
    for (const auto& [id, prices] :
         std::map<int, std::vector<int>>{{kGoldTechnology, {1, 1, 2, 2, 3}}, {kBuildTechnology, {1, 2, 3}}}) {
        auto* technology = configs.add_technologyconfigs();
        technology->set_key(id);
        auto& row = *technology->mutable_value();
        row.set_id(id);
        row.add_bufftypes(id);
        row.add_bufftypesvaule(id == kBuildTechnology ? 0.03f : 0.1f);
        row.set_maxlv(static_cast<int>(prices.size()));
        for (const int price : prices) {
            row.add_upgradecoststar(price);
        }
    }
    for (const int id : {kMeteor, kLightning, kSummonGuard}) {
        auto* skill = configs.add_skillconfigs();
        skill->set_key(id);
        skill->mutable_value()->set_id(id);
        skill->mutable_value()->set_maxlv(3);
        skill->mutable_value()->set_attackinterval(300);
    }
    auto* tower = configs.add_towerconfigs();
    tower->set_key(kTower);
    tower->mutable_value()->set_id(kTower);
    auto* monster = configs.add_monsterconfigs();
    monster->set_key(kMonster);
    monster->mutable_value()->set_id(kMonster);
    auto* item = configs.add_shopinfoconfigs();
    item->set_key(kShopItem);
    item->mutable_value()->set_id(kShopItem);
    return configs;
}

ConfigProtobuf::MapDatas smallMaps() {
    ConfigProtobuf::MapDatas maps;
    for (const int id : {3, 1, 2}) {
        auto* entry = maps.add_data();
        entry->set_key(id);
        entry->mutable_value()->set_id(id);
    }
    return maps;
}

// A stand-in for the battle's active skills that counts its steps.
class FakeActiveSkill final : public IActiveSkill {
public:
    FakeActiveSkill(int id, int level, std::vector<int>& ticks) : id(id), level(level), ticks(ticks) {}
    void OnFrameUpdate() override { ticks.push_back(id); }
    void setLevel(int value) override { level = value; }

    int id;
    int level;
    std::vector<int>& ticks;
};

class GameGlobalDataTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        GameGlobalData::reset();
        ActiveSkillMakers::clear();
        clock = std::make_shared<engine::ManualClock>();
        engine::Clock::install(clock);
        configs = smallConfigs();
        maps = smallMaps();
    }
    void TearDown() override {
        GameGlobalData::reset();
        ActiveSkillMakers::clear();
        engine::Clock::install(nullptr);
        DataFixture::TearDown();
    }

    // Registers the configuration store over `configs` and `maps` as they stand.
    void start() {
        DataManager::init(folders());
        PBData::Services services;
        const std::map<std::string, std::string> assets{
            {PBData::defaultPbPath, ProtoCodec::serialize(configs)},
            {PBData::packagedMapsPath, ProtoCodec::serialize(maps)}};
        services.loadBytes = [assets](const std::string& path) -> std::optional<std::string> {
            const auto it = assets.find(path);
            return it == assets.end() ? std::nullopt : std::optional(it->second);
        };
        DataManager::addData(std::make_shared<PBData>(services, dataDir()));
    }
    // Replaces the store, as a content update between two runs would.
    void restartWith(ConfigProtobuf::Configs changed) {
        configs = std::move(changed);
        GameGlobalData::reset();
        DataManager::reset();
        start();
    }

    // Start-up's order of reading the record.
    static void load(const GameProgressInfo& record) {
        GameGlobalData::UpdateTechnologySD(record.unlocktechnologyids());
        GameGlobalData::setHeroInBattle(record.tobattleheroid());
        GameGlobalData::UpdateHeroSD(record.heros());
        GameGlobalData::UpdateLevelSD(record.levels());
        GameGlobalData::updateMonsterUnlock(record.unlockmonsterid());
        GameGlobalData::updateTowerUnlock(record.unlocktowerid());
        GameGlobalData::UpdateBuffStatusSD(record.status());
        GameGlobalData::updateShopInfos(record.shopinfos());
    }
    // The save's order, with the lists the controller empties first.
    static void save(GameProgressInfo& record) {
        record.set_tobattleheroid(GameGlobalData::ToBattleHeroId);
        record.clear_unlocktechnologyids();
        GameGlobalData::ToTechnologySD(*record.mutable_unlocktechnologyids());
        record.clear_heros();
        GameGlobalData::toHeroSD(*record.mutable_heros());
        record.clear_levels();
        GameGlobalData::toLevelSD(*record.mutable_levels());
        GameGlobalData::toMonsterUnlock(*record.mutable_unlockmonsterid());
        GameGlobalData::toTowerUnlock(*record.mutable_unlocktowerid());
        record.clear_status();
        GameGlobalData::ToBuffStatusSD(*record.mutable_status());
        GameGlobalData::toShopInfos(*record.mutable_shopinfos());
    }
    static GameProgressInfo saved() {
        GameProgressInfo record;
        save(record);
        return record;
    }

    // Records "name" or "name:payload" for every event this progress state raises.
    std::vector<std::string>& listen() {
        for (const std::string* name :
             {&GameLogicEventConst::status_change, &GameLogicEventConst::technology_change,
              &GameLogicEventConst::selectedHero, &GameLogicEventConst::heroInBattleChange,
              &GameLogicEventConst::star_change}) {
            library::EventCenter::addListener(
                *name,
                library::EventHandler::keyed(this, *name, [this](const std::string& event, std::any& data) {
                    if (const auto* type = std::any_cast<BuffType>(&data)) {
                        events.push_back(event + ":" + std::to_string(static_cast<int>(*type)));
                    } else if (const auto* id = std::any_cast<int>(&data)) {
                        events.push_back(event + ":" + std::to_string(*id));
                    } else {
                        events.push_back(data.has_value() ? event + ":?" : event);
                    }
                }));
        }
        return events;
    }
    void useFakeActiveSkills() {
        const auto make = [this](int id, int level) {
            auto skill = std::make_shared<FakeActiveSkill>(id, level, ticks);
            made.push_back(skill);
            return skill;
        };
        ActiveSkillMakers::setPlain(make);
        ActiveSkillMakers::kinds().add(kSummonGuard, [this, make](int id, int level) {
            summonGuardsMade.push_back(id);
            return make(id, level);
        });
    }

    std::shared_ptr<engine::ManualClock> clock;
    ConfigProtobuf::Configs configs;
    ConfigProtobuf::MapDatas maps;
    std::vector<std::string> events;
    std::vector<int> ticks;
    std::vector<std::shared_ptr<FakeActiveSkill>> made;
    std::vector<int> summonGuardsMade;
};

TEST_F(GameGlobalDataTest, StatusOperationsAndTheirEvents) {
    constexpr BuffType gold = BuffType::DoubleGoldDuration;
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> expectedEvents;
        float expectedValue;
        std::size_t expectedSaved;
    };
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
    GameGlobalData::SetStatusTime(BuffType::DoubleDamageDuration, 1700000000);
    EXPECT_TRUE(log.contains("DoubleDamageDuration+1700000000"));
    const auto record = saved();
    ASSERT_EQ(record.status_size(), 1);
    EXPECT_EQ(record.status(0).id(), 1002);
    EXPECT_FLOAT_EQ(record.status(0).value(), 2.0f);
    EXPECT_EQ(record.status(0).time(), 1700000000);
    EXPECT_EQ(GameGlobalData::GetStatusTime(1002), 1700000000);
    EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleGoldDuration), 0);
}

TEST_F(GameGlobalDataTest, ProgressEventsRaiseOnlyOnChange) {
    start();
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> expectedEvents;
    };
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
             GameGlobalData::upgradeStar(kHeroA);
             GameGlobalData::addShopInfo(kShopItem);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameGlobalData::reset();
        library::EventCenter::clearup();
        events.clear();
        listen();
        c.act();
        EXPECT_EQ(events, c.expectedEvents);
    }
}

TEST_F(GameGlobalDataTest, TechnologyLevelIsSetNotAdded) {
    GameGlobalData::addTechnologyLv(kGoldTechnology, 5);
    GameGlobalData::addTechnologyLv(kGoldTechnology, 2);
    EXPECT_EQ(GameGlobalData::getTechnologysLv(kGoldTechnology), 2);
    EXPECT_EQ(GameGlobalData::getTechnologysLv(kBuildTechnology), 0);
}

TEST_F(GameGlobalDataTest, SkillLevelsStartAtOneAndStopAtTheirMaximum) {
    start();
    EXPECT_EQ(GameGlobalData::getSkillLv(kMeteor), 1);
    GameGlobalData::upgradeSkillLvOne(kMeteor);
    EXPECT_EQ(GameGlobalData::getSkillLv(kMeteor), 2);

    // Never asked before: counts as 1, so one upgrade gives 2.
    GameGlobalData::upgradeSkillLvOne(kLightning);
    EXPECT_EQ(GameGlobalData::getSkillLv(kLightning), 2);

    for (int i = 0; i < 5; ++i) {
        GameGlobalData::upgradeSkillLvOne(kMeteor);
    }
    EXPECT_EQ(GameGlobalData::getSkillLv(kMeteor), 3);

    tests::LogCapture log;
    GameGlobalData::upgradeSkillLvOne(4242);
    EXPECT_EQ(GameGlobalData::getSkillLv(4242), 1);
    EXPECT_TRUE(log.contains("4242"));
}

TEST_F(GameGlobalDataTest, ActiveSkillsAreMadeOnceAndTickInRequestOrder) {
    start();
    useFakeActiveSkills();
    GameGlobalData::upgradeSkillLvOne(kLightning);
    const auto lightning = GameGlobalData::getActiveSkill(kLightning);
    const auto guard = GameGlobalData::getActiveSkill(kSummonGuard);
    const auto meteor = GameGlobalData::getActiveSkill(kMeteor);
    EXPECT_EQ(GameGlobalData::getActiveSkill(kLightning), lightning);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(summonGuardsMade, std::vector<int>{kSummonGuard});
    EXPECT_EQ(made[0]->level, 2);
    EXPECT_EQ(made[1]->level, 1);

    GameGlobalData::OnFrameUpdate();
    EXPECT_EQ(ticks, (std::vector<int>{kLightning, kSummonGuard, kMeteor}));

    GameGlobalData::upgradeSkillLvOne(kMeteor);
    EXPECT_EQ(made[2]->level, 2);
}

TEST_F(GameGlobalDataTest, ActiveSkillWithoutAMakerIsNotCached) {
    start();
    tests::LogCapture log;
    EXPECT_EQ(GameGlobalData::getActiveSkill(kMeteor), nullptr);
    EXPECT_TRUE(log.contains("10000"));
    GameGlobalData::OnFrameUpdate();

    // The guard summons have a class of their own and are never made as a plain skill.
    ActiveSkillMakers::setPlain(
        [this](int id, int level) { return std::make_shared<FakeActiveSkill>(id, level, ticks); });
    EXPECT_EQ(GameGlobalData::getActiveSkill(kSummonGuard), nullptr);
    EXPECT_NE(GameGlobalData::getActiveSkill(kMeteor), nullptr);
}

TEST_F(GameGlobalDataTest, ASkillRequestedDuringATickIsSafe) {
    start();
    class Requesting final : public IActiveSkill {
    public:
        void OnFrameUpdate() override { GameGlobalData::getActiveSkill(kLightning); }
        void setLevel(int) override {}
    };
    ActiveSkillMakers::setPlain([this](int id, int level) -> std::shared_ptr<IActiveSkill> {
        if (id == kMeteor) {
            return std::make_shared<Requesting>();
        }
        return std::make_shared<FakeActiveSkill>(id, level, ticks);
    });
    GameGlobalData::getActiveSkill(kMeteor);
    GameGlobalData::OnFrameUpdate();
    GameGlobalData::OnFrameUpdate();
    EXPECT_EQ(ticks, (std::vector<int>{kLightning, kLightning}));
}

TEST_F(GameGlobalDataTest, HeroDeathTimeFollowsTheServerClock) {
    std::int64_t now = 1000;
    GameGlobalData::setServerTime([&] { return now; });
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(kHeroA), 0);
    GameGlobalData::addHeroDeadTime(kHeroA);
    now = 1042;
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(kHeroA), 42);
    GameGlobalData::addHeroDeadTime(kHeroA);
    now = 1050;
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(kHeroA), 8);

    GameGlobalData::setServerTime(nullptr);
    clock->utc = 2000;
    GameGlobalData::addHeroDeadTime(kHeroB);
    clock->utc = 2005;
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(kHeroB), 5);
}

TEST_F(GameGlobalDataTest, UnlocksKeepEachIdOnceInOrder) {
    for (const int id : {5, 3, 5, 9, 3}) {
        GameGlobalData::unlockMonster(id);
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
    EXPECT_EQ(GameGlobalData::getShopInfo(kShopItem), 3);
    EXPECT_EQ(GameGlobalData::getShopInfo(8), 0);
}

TEST_F(GameGlobalDataTest, RecordRoundTrip) {
    start();
    GameGlobalData::addTechnologyLv(kGoldTechnology, 3);
    GameGlobalData::addTechnologyLv(kBuildTechnology, 0);
    GameGlobalData::setHeroInBattle(kHeroB);
    GameGlobalData::upgradeStar(kHeroB);
    GameGlobalData::upgradeStar(kHeroB);
    GameGlobalData::addLevelStar(3, 2);
    GameGlobalData::addLevelStar(1, 3);
    GameGlobalData::unlockMonster(kMonster);
    GameGlobalData::unlockTower(kTower);
    GameGlobalData::SetStatus(BuffType::TowerBuildCostGoldDecrease, 0.09f);
    GameGlobalData::SetStatusTime(BuffType::DoubleGoldDuration, 123456789012);
    GameGlobalData::addShopInfo(kShopItem);

    // Saving twice into one record leaves one entry of each.
    GameProgressInfo record;
    save(record);
    save(record);
    EXPECT_EQ(record.status_size(), 2);
    EXPECT_EQ(record.unlocktechnologyids_size(), 1);
    EXPECT_EQ(record.heros_size(), 2);
    EXPECT_EQ(record.shopinfos_size(), 1);
    EXPECT_EQ(record.unlockmonsterid_size(), 1);

    GameProgressInfo parsed;
    ASSERT_TRUE(parsed.ParseFromString(record.SerializeAsString()));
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
    EXPECT_EQ(saved().SerializeAsString(), record.SerializeAsString());
}

TEST_F(GameGlobalDataTest, RepeatedIdsTakeTheirLastEntry) {
    start();
    GameProgressInfo record;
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
    EXPECT_EQ(saved().status_size(), 1);
}

TEST_F(GameGlobalDataTest, HeroTableChangesBetweenRuns) {
    start();
    GameGlobalData::UpdateHeroSD({});
    GameGlobalData::upgradeStar(kHeroA);
    GameGlobalData::upgradeStar(kHeroB);
    const GameProgressInfo record = saved();

    // Hero 3 is added and hero 2 removed by a content update.
    auto changed = smallConfigs();
    changed.mutable_heroconfigs()->DeleteSubrange(1, 1);
    auto* added = changed.add_heroconfigs();
    added->set_key(3);
    added->mutable_value()->set_id(3);
    restartWith(changed);
    tests::LogCapture log;
    load(record);
    EXPECT_EQ(GameGlobalData::getHeroStar(kHeroA), 1);
    EXPECT_EQ(GameGlobalData::getHeroStar(3), 0);
    EXPECT_EQ(log.count("hero 2 dropped"), 1u);
    const auto again = saved();
    ASSERT_EQ(again.heros_size(), 2);
    EXPECT_EQ(again.heros(0).id(), kHeroA);
    EXPECT_EQ(again.heros(0).star(), 1);
    EXPECT_EQ(again.heros(1).id(), 3);
    EXPECT_EQ(again.heros(1).star(), 0);
}

TEST_F(GameGlobalDataTest, DamagedRecordLoadsWhatMakesSense) {
    start();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(GameProgressInfo&)> damage;
        std::function<bool()> loaded;
        const char* logged;
    };
    const auto technology = [](int id, int lv) {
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
        {"level of no map", level(55, 3), [] { return saved().levels().empty(); }, "level 55 dropped"},
        {"level with seven stars", level(2, 7), [] { return GameGlobalData::getLevelStar(2) == 3; },
         "clamped to 3"},
        {"level with negative stars", level(2, -1), [] { return saved().levels().empty(); }, "clamped to 0"},
        {"status that is no BuffType", status(42, 1.0f), [] { return saved().status().empty(); },
         "status 42 dropped"},
        {"status NaN", status(1003, nan), [] { return saved().status().empty(); }, "status 1003 dropped"},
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
        load(record);
        EXPECT_TRUE(c.loaded());
        EXPECT_EQ(log.count(c.logged), 1u);
        EXPECT_EQ(log.count("progress record"), 1u);
    }
}

TEST_F(GameGlobalDataTest, WithoutAStoreNothingIsLoaded) {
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
    GameGlobalData::toHeroSD(*out.mutable_heros());
    EXPECT_TRUE(out.heros().empty());
}

} // namespace
} // namespace data
