/*
 * Sets up the static progress state of GameGlobalData for tests and records what it does. SetUp
 * fills `configs` and `maps`, but the store sees them only when a test calls start(), so rows and
 * labels have to be added before that. load() and save() carry a record into and out of the static
 * state, while listen() and useFakeActiveSkills() put in callbacks that write to the fixture's
 * vectors. The static state outlives a test, so it is reset both before and after each one.
 */
#pragma once

#include "data/ActiveSkillMakers.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "data/ProtoCodec.h"
#include "engine/core/Clock.h"
#include "library/events/EventCenter.h"
#include "tests/data/DataFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace data {

// A fresh progress state over a small configuration store, a manual clock, fake active skills
// and the game controller's order of loading and saving the progress record.
class ProgressFixture : public DataFixture {
protected:
    using GameProgressInfo = SaveDataProtobuf::GameProgressInfo;

    // Tests use these ids to refer to the rows that smallConfigs() builds.
    static constexpr int kHeroA = 1;
    static constexpr int kHeroB = 2;
    static constexpr int kGoldTechnology = 1001;
    static constexpr int kBuildTechnology = 1003;
    static constexpr int kMeteor = 10000;
    static constexpr int kLightning = 10001;
    static constexpr int kSummonGuard = 10002;
    static constexpr int kTower = 10011;
    static constexpr int kMonster = 2001;
    static constexpr int kShopItem = 7;

    // A stand-in for the battle's active skills that records its steps.
    class FakeActiveSkill final : public IActiveSkill {
    public:
        // The skills made by the fixture share its `ticks` list, so the list shows the order in
        // which they were updated. The reference requires that a skill is not updated after the
        // fixture is gone.
        FakeActiveSkill(int id, int level, std::vector<int>& ticks) : id(id), level(level), ticks(ticks) {}
        void OnFrameUpdate() override { ticks.push_back(id); }
        void setLevel(int value) override { level = value; }
        void Finish() override { finished = true; }

        int id;
        int level;
        bool finished = false;
        std::vector<int>& ticks;
    };

    void SetUp() override {
        DataFixture::SetUp();
        GameGlobalData::reset();
        ActiveSkillMakers::clear();
        clock = std::make_shared<engine::ManualClock>();
        // The clock is installed globally, so TearDown has to take it out again by installing
        // null.
        engine::Clock::install(clock);
        configs = smallConfigs();
        maps = smallMaps();
    }
    void TearDown() override {
        GameGlobalData::reset();
        // The fake makers capture `this`, so they have to be removed before the fixture is
        // destroyed.
        ActiveSkillMakers::clear();
        engine::Clock::install(nullptr);
        DataFixture::TearDown();
    }

    // Two heroes (5 and 3 stars at most), two technologies, three active skills (3 levels at
    // most), one tower, one monster and one shop item.
    static ConfigProtobuf::Configs smallConfigs() {
        ConfigProtobuf::Configs configs;
        for (const auto& [id, maxStar] : std::map<int, int>{{kHeroA, 5}, {kHeroB, 3}}) {
            auto* hero = configs.add_heroconfigs();
            hero->set_key(id);
            hero->mutable_value()->set_id(id);
            hero->mutable_value()->set_maxstar(maxStar);
        }
        // Each list holds the star price of one level after another, and its length becomes the
        // highest level: {1, 1, 2, 2, 3} makes 5 levels for 9 stars in all, {1, 2, 3} makes 3
        // levels for 6.
        for (const auto& [id, prices] : std::map<int, std::vector<int>>{{kGoldTechnology, {1, 1, 2, 2, 3}},
                                                                        {kBuildTechnology, {1, 2, 3}}}) {
            auto* technology = configs.add_technologyconfigs();
            technology->set_key(id);
            auto& row = *technology->mutable_value();
            row.set_id(id);
            // The technology's id serves as its buff type as well. Types and values are parallel
            // lists, so each type added needs a value at the same index.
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
    // Maps 3, 1 and 2, in that order.
    static ConfigProtobuf::MapDatas smallMaps() {
        ConfigProtobuf::MapDatas maps;
        // The ids are not sorted, which lets a test tell the order of the collection from the
        // order of the ids.
        for (const int id : {3, 1, 2}) {
            auto* entry = maps.add_data();
            entry->set_key(id);
            entry->mutable_value()->set_id(id);
        }
        return maps;
    }

    // Registers the configuration store over `configs` and `maps` as they stand.
    void start() {
        DataManager::init(folders());
        PBData::Services services;
        // The bytes are made here, so later changes to `configs` or `maps` do not reach this
        // store. The lambda below copies the map because the store's services are built from it
        // and may be called after this function has returned.
        const std::map<std::string, std::string> assets{
            {PBData::defaultPbPath, ProtoCodec::serialize(configs)},
            {PBData::packagedMapsPath, ProtoCodec::serialize(maps)}};
        services.loadBytes = [assets](const std::string& path) -> std::optional<std::string> {
            const auto it = assets.find(path);
            return it == assets.end() ? std::nullopt : std::optional(it->second);
        };
        DataManager::addData(std::make_shared<PBData>(services, dataDir()));
    }
    // A label row of `key` with its Chinese and English texts.
    void addLabel(const std::string& key, const std::string& zh, const std::string& en) {
        // Appends without looking for an existing row, so calling it twice with one key leaves two
        // rows. The label reaches a store only at the next start().
        auto* entry = configs.add_languageconfigs();
        entry->set_key(key);
        entry->mutable_value()->set_key(key);
        entry->mutable_value()->set_zhcn(zh);
        entry->mutable_value()->set_en(en);
    }
    // Replaces the store, as a content update between two runs would.
    void restartWith(ConfigProtobuf::Configs changed) {
        configs = std::move(changed);
        // This throws away the progress as well as the store. A test that wants to carry progress
        // over has to take it with saved() before and give it to load() afterwards.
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
        // The monster and tower lists, like the shop list at the end, are handed over without
        // being emptied, so entries already in `record` are still there when these calls run.
        GameGlobalData::toMonsterUnlock(*record.mutable_unlockmonsterid());
        GameGlobalData::toTowerUnlock(*record.mutable_unlocktowerid());
        record.clear_status();
        GameGlobalData::ToBuffStatusSD(*record.mutable_status());
        GameGlobalData::toShopInfos(*record.mutable_shopinfos());
    }
    static GameProgressInfo saved() {
        // Beginning with an empty record shows just what the progress state itself writes.
        GameProgressInfo record;
        save(record);
        return record;
    }

    // Records "name" or "name:payload" in `events` for every event of the progress state.
    void listen() {
        for (const std::string* name :
             {&GameLogicEventConst::status_change, &GameLogicEventConst::technology_change,
              &GameLogicEventConst::selectedHero, &GameLogicEventConst::heroInBattleChange,
              &GameLogicEventConst::star_change}) {
            library::EventCenter::addListener(
                *name,
                library::EventHandler::keyed(this, *name, [this](const std::string& event, std::any& data) {
                    // The pointer form of any_cast gives null on another type instead of throwing,
                    // so the types can be tried in turn. The match is exact, so a BuffType needs a
                    // branch besides the one for int; a BuffType of value 3 is noted as "name:3".
                    if (const auto* type = std::any_cast<BuffType>(&data)) {
                        events.push_back(event + ":" + std::to_string(static_cast<int>(*type)));
                    } else if (const auto* id = std::any_cast<int>(&data)) {
                        events.push_back(event + ":" + std::to_string(*id));
                    } else {
                        // A payload of some other type is marked with "?", so that it cannot pass
                        // for an event without a payload.
                        events.push_back(data.has_value() ? event + ":?" : event);
                    }
                }));
        }
    }
    // Fake active skills in `made`, with the guard summons also noted in `summonGuardsMade`.
    void useFakeActiveSkills() {
        const auto make = [this](int id, int level) {
            auto skill = std::make_shared<FakeActiveSkill>(id, level, ticks);
            made.push_back(skill);
            return skill;
        };
        ActiveSkillMakers::setPlain(make);
        // Guard summons go through `make` too, so they appear in `made` as well as in their own
        // list. `make` is copied because the registered maker outlives this function.
        ActiveSkillMakers::kinds().add(kSummonGuard, [this, make](int id, int level) {
            summonGuardsMade.push_back(id);
            return make(id, level);
        });
    }

    std::shared_ptr<engine::ManualClock> clock;
    ConfigProtobuf::Configs configs;
    ConfigProtobuf::MapDatas maps;
    std::vector<std::string> events;
    // Skill ids in the order of their updates, one for each OnFrameUpdate call.
    std::vector<int> ticks;
    // Shares ownership, so a skill's level and `finished` can still be read after the progress
    // state has let go of it.
    std::vector<std::shared_ptr<FakeActiveSkill>> made;
    std::vector<int> summonGuardsMade;
};

} // namespace data
