#include "data/GameGlobalData.h"

#include "data/ActiveSkillMakers.h"
#include "data/DataManager.h"
#include "data/GameLogicEventConst.h"
#include "data/OrderedMap.h"
#include "data/ProgressRecordCheck.h"
#include "engine/core/Clock.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>

namespace data {
namespace {

template <class Map>
typename Map::mapped_type valueOr(const Map& map, int key, typename Map::mapped_type fallback) {
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

// The loading conversions need the configuration to check against; without it they load
// nothing rather than something unchecked.
std::optional<ProgressRecordCheck> recordCheck(const char* caller) {
    const auto store = GameGlobalData::pbData();
    if (!store || !store->configs) {
        spdlog::error("GameGlobalData::{}: no configuration store; nothing loaded", caller);
        return std::nullopt;
    }
    return ProgressRecordCheck(*store->configs, store->mapDatas);
}

// Replaces `target` with the ids that pass `known`, each once, in the record's order.
template <class Known>
void loadUnlocks(std::vector<int>& target, const GameGlobalData::IdList& list, const char* what,
                 Known known) {
    target.clear();
    for (const int id : list) {
        if (std::find(target.begin(), target.end(), id) != target.end()) {
            spdlog::warn("progress record: {} {} repeated, kept once", what, id);
        } else if (known(id)) {
            target.push_back(id);
        }
    }
}

void saveUnlocks(const std::vector<int>& source, GameGlobalData::IdList& list) {
    list.Clear();
    for (const int id : source) {
        list.Add(id);
    }
}

} // namespace

std::shared_ptr<PBData> GameGlobalData::pbData() {
    if (!_pbData) {
        _pbData = std::dynamic_pointer_cast<PBData>(DataManager::getData(PBData::name));
    }
    return _pbData;
}

std::int64_t GameGlobalData::GetStatusTime(int key) {
    return valueOr(_buffStatusTimeDic, key, 0);
}

std::int64_t GameGlobalData::GetStatusTime(BuffType bt) {
    return GetStatusTime(static_cast<int>(bt));
}

void GameGlobalData::SetStatusTime(BuffType bt, std::int64_t value) {
    _buffStatusTimeDic[static_cast<int>(bt)] = value;
    spdlog::info("{}+{}", buffTypeName(bt), value);
    AddStatus(bt, 0.0f);
}

float GameGlobalData::GetStatus(BuffType bt) {
    return valueOr(_allBuffStatusDic, static_cast<int>(bt), 0.0f);
}

void GameGlobalData::SetStatus(BuffType bt, float value) {
    _allBuffStatusDic[static_cast<int>(bt)] = value;
    raiseStatusChange(bt);
}

void GameGlobalData::AddStatus(BuffType bt, float value) {
    _allBuffStatusDic[static_cast<int>(bt)] = GetStatus(bt) + value;
    raiseStatusChange(bt);
}

void GameGlobalData::clearStatus(BuffType bt) {
    SetStatus(bt, 0.0f);
}

void GameGlobalData::RemoveStatus(BuffType bt, float value) {
    const auto it = _allBuffStatusDic.find(static_cast<int>(bt));
    if (it == _allBuffStatusDic.end()) {
        return;
    }
    it->second = std::max(it->second - value, 0.0f);
    raiseStatusChange(bt);
}

int GameGlobalData::getTechnologysLv(int id) {
    return valueOr(technologys, id, 0);
}

void GameGlobalData::addTechnologyLv(int id, int lv) {
    technologys[id] = lv;
    library::EventCenter::dispatchEvent(GameLogicEventConst::technology_change, id);
}

int GameGlobalData::getSkillLv(int id) {
    return skillMaxLv.try_emplace(id, 1).first->second;
}

void GameGlobalData::upgradeSkillLvOne(int id) {
    const auto store = pbData();
    const auto* row = store && store->configs ? OrderedMap(store->configs->skillconfigs()).find(id) : nullptr;
    if (!row) {
        spdlog::error("GameGlobalData::upgradeSkillLvOne: skill {} has no configuration row", id);
        return;
    }
    const int level = getSkillLv(id);
    const int next = std::max(level, std::min(level + 1, row->maxlv()));
    skillMaxLv[id] = next;
    for (const auto& [skillId, skill] : _activeSkills) {
        if (skillId == id) {
            skill->setLevel(next);
        }
    }
}

std::shared_ptr<IActiveSkill> GameGlobalData::getActiveSkill(int id) {
    for (const auto& [skillId, skill] : _activeSkills) {
        if (skillId == id) {
            return skill;
        }
    }
    auto skill = ActiveSkillMakers::make(id, getSkillLv(id));
    if (skill) {
        _activeSkills.emplace_back(id, skill);
    }
    return skill;
}

void GameGlobalData::OnFrameUpdate() {
    // By index with a held reference: a step may request a new active skill, which appends.
    for (std::size_t i = 0; i < _activeSkills.size(); ++i) {
        const auto skill = _activeSkills[i].second;
        skill->OnFrameUpdate();
    }
}

void GameGlobalData::SelectHeroId(int id) {
    _selectHeroId = id;
    library::EventCenter::dispatchEvent(GameLogicEventConst::selectedHero, id);
}

void GameGlobalData::addHeroDeadTime(int id) {
    _heroDeadTimes[id] = serverTime();
}

int GameGlobalData::getHeroDeadTime(int id) {
    const auto it = _heroDeadTimes.find(id);
    return it == _heroDeadTimes.end()
               ? 0
               : static_cast<int>(static_cast<std::int32_t>(serverTime() - it->second));
}

void GameGlobalData::upgradeStar(int id) {
    ++_heroStars[id];
}

int GameGlobalData::getHeroStar(int id) {
    return valueOr(_heroStars, id, 0);
}

void GameGlobalData::setHeroInBattle(int id) {
    ToBattleHeroId = id;
    library::EventCenter::dispatchEvent(GameLogicEventConst::heroInBattleChange);
}

bool GameGlobalData::heroInBattle(int id) {
    return id == ToBattleHeroId;
}

bool GameGlobalData::HeroInBattleMax() {
    return ToBattleHeroId > 0;
}

int GameGlobalData::getHerosByInBattle() {
    return ToBattleHeroId;
}

int GameGlobalData::getLevelStar(int id) {
    return valueOr(levelStars, id, 0);
}

void GameGlobalData::addLevelStar(int id, int num) {
    if (num <= getLevelStar(id)) {
        return;
    }
    levelStars[id] = num;
    library::EventCenter::dispatchEvent(GameLogicEventConst::star_change);
}

void GameGlobalData::unlockMonster(int monsterId) {
    if (!checkMonsterUnlock(monsterId)) {
        monsterIdUnlock.push_back(monsterId);
    }
}

void GameGlobalData::unlockTower(int towerId) {
    if (!checkTowerUnlock(towerId)) {
        towerIdUnlock.push_back(towerId);
    }
}

bool GameGlobalData::checkMonsterUnlock(int monsterId) {
    return std::find(monsterIdUnlock.begin(), monsterIdUnlock.end(), monsterId) != monsterIdUnlock.end();
}

bool GameGlobalData::checkTowerUnlock(int towerId) {
    return std::find(towerIdUnlock.begin(), towerIdUnlock.end(), towerId) != towerIdUnlock.end();
}

void GameGlobalData::addShopInfo(int shopInfoId) {
    ++shopInfos[shopInfoId];
}

int GameGlobalData::getShopInfo(int shopInfoId) {
    return valueOr(shopInfos, shopInfoId, 0);
}

const std::map<int, int>& GameGlobalData::getShopItems() {
    return shopInfos;
}

void GameGlobalData::UpdateTechnologySD(const List<SaveDataProtobuf::TechnologySD>& list) {
    const auto check = recordCheck("UpdateTechnologySD");
    if (!check) {
        return;
    }
    technologys.clear();
    for (const auto& entry : list) {
        if (const auto lv = check->technologyLevel(entry.id(), entry.lv())) {
            technologys[entry.id()] = *lv;
        }
    }
}

void GameGlobalData::ToTechnologySD(List<SaveDataProtobuf::TechnologySD>& list) {
    for (const auto& [id, lv] : technologys) {
        if (lv > 0) {
            auto* entry = list.Add();
            entry->set_id(id);
            entry->set_lv(lv);
        }
    }
}

void GameGlobalData::UpdateHeroSD(const List<SaveDataProtobuf::HeroSD>& list) {
    const auto check = recordCheck("UpdateHeroSD");
    if (!check) {
        return;
    }
    _heroStars.clear();
    for (const auto& hero : pbData()->getHeroConfigs()) {
        _heroStars[hero.key()] = 0;
    }
    for (const auto& entry : list) {
        if (const auto star = check->heroStar(entry.id(), entry.star())) {
            _heroStars[entry.id()] = *star;
        }
    }
}

void GameGlobalData::toHeroSD(List<SaveDataProtobuf::HeroSD>& list) {
    const auto store = pbData();
    if (!store || !store->configs) {
        spdlog::error("GameGlobalData::toHeroSD: no configuration store; no hero saved");
        return;
    }
    for (const auto& hero : store->getHeroConfigs()) {
        auto* entry = list.Add();
        entry->set_id(hero.key());
        entry->set_star(getHeroStar(hero.key()));
    }
}

void GameGlobalData::UpdateLevelSD(const List<SaveDataProtobuf::LevelSD>& list) {
    const auto check = recordCheck("UpdateLevelSD");
    if (!check) {
        return;
    }
    levelStars.clear();
    for (const auto& entry : list) {
        if (const auto star = check->levelStar(entry.id(), entry.star())) {
            levelStars[entry.id()] = *star;
        }
    }
    library::EventCenter::dispatchEvent(GameLogicEventConst::star_change);
}

void GameGlobalData::toLevelSD(List<SaveDataProtobuf::LevelSD>& list) {
    for (const auto& [id, star] : levelStars) {
        if (star > 0) {
            auto* entry = list.Add();
            entry->set_id(id);
            entry->set_star(star);
        }
    }
}

void GameGlobalData::updateMonsterUnlock(const IdList& list) {
    if (const auto check = recordCheck("updateMonsterUnlock")) {
        loadUnlocks(monsterIdUnlock, list, "monster", [&](int id) { return check->monster(id); });
    }
}

void GameGlobalData::updateTowerUnlock(const IdList& list) {
    if (const auto check = recordCheck("updateTowerUnlock")) {
        loadUnlocks(towerIdUnlock, list, "tower", [&](int id) { return check->tower(id); });
    }
}

void GameGlobalData::toMonsterUnlock(IdList& list) {
    saveUnlocks(monsterIdUnlock, list);
}

void GameGlobalData::toTowerUnlock(IdList& list) {
    saveUnlocks(towerIdUnlock, list);
}

void GameGlobalData::UpdateBuffStatusSD(const List<SaveDataProtobuf::BuffStatus>& list) {
    const auto check = recordCheck("UpdateBuffStatusSD");
    if (!check) {
        return;
    }
    _allBuffStatusDic.clear();
    _buffStatusTimeDic.clear();
    for (const auto& entry : list) {
        if (const auto value = check->statusValue(entry.id(), entry.value())) {
            _allBuffStatusDic[entry.id()] = *value;
            _buffStatusTimeDic[entry.id()] = entry.time();
        }
    }
}

void GameGlobalData::ToBuffStatusSD(List<SaveDataProtobuf::BuffStatus>& list) {
    for (const auto& [id, value] : _allBuffStatusDic) {
        auto* entry = list.Add();
        entry->set_id(id);
        entry->set_value(value);
        entry->set_time(GetStatusTime(id));
    }
}

void GameGlobalData::updateShopInfos(const List<SaveDataProtobuf::ShopInfoSD>& list) {
    const auto check = recordCheck("updateShopInfos");
    if (!check) {
        return;
    }
    shopInfos.clear();
    for (const auto& entry : list) {
        if (const auto count = check->shopCount(entry.id(), entry.buycount())) {
            shopInfos[entry.id()] = *count;
        }
    }
}

void GameGlobalData::toShopInfos(List<SaveDataProtobuf::ShopInfoSD>& list) {
    list.Clear();
    for (const auto& [id, count] : shopInfos) {
        auto* entry = list.Add();
        entry->set_id(id);
        entry->set_buycount(count);
    }
}

void GameGlobalData::setServerTime(ServerTime source) {
    serverTimeSource = std::move(source);
}

void GameGlobalData::reset() {
    _pbData.reset();
    goldCoinPos = {};
    monsterDebrisPos = {};
    _buffStatusTimeDic.clear();
    _allBuffStatusDic.clear();
    skillMaxLv.clear();
    technologys.clear();
    _activeSkills.clear();
    _heroStars.clear();
    ToBattleHeroId = -1;
    _selectHeroId = -1;
    _heroDeadTimes.clear();
    levelStars.clear();
    monsterIdUnlock.clear();
    towerIdUnlock.clear();
    shopInfos.clear();
    serverTimeSource = nullptr;
}

std::int64_t GameGlobalData::serverTime() {
    return serverTimeSource ? serverTimeSource() : engine::Clock::current().utcSeconds();
}

void GameGlobalData::raiseStatusChange(BuffType bt) {
    library::EventCenter::dispatchEvent(GameLogicEventConst::status_change, bt);
}

} // namespace data
