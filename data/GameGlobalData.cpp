/*
 * Holds the player's running state in static members: statuses, technologies, skills, heroes,
 * level stars, unlocks and shop counts, with the formulas that combine them with configuration
 * rows. Loading functions replace a part of that state with the record entries that pass a check
 * against the configuration, and saving functions write it back. Setters change the state first
 * and then raise an event where one is defined, so listeners read the new value. Battle statuses
 * are the exception to saving: they are counted by their holders and tied to an epoch. The
 * configuration store must be registered before anything is loaded.
 */
#include "data/GameGlobalData.h"

#include "data/DataManager.h"
#include "data/GameConst.h"
#include "data/GameLogicEventConst.h"
#include "data/OrderedMap.h"
#include "data/ProgressRecordCheck.h"
#include "engine/core/Clock.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace data {
namespace {

// Reads without inserting, unlike operator[]. That matters because several of these maps are
// walked when saving, where an entry created by a mere question would be written out.
template <class Map>
typename Map::mapped_type valueOr(const Map& map, int key, typename Map::mapped_type fallback) {
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

// The store with its tables loaded; null (logged) otherwise.
std::shared_ptr<PBData> loadedStore(const char* caller) {
    // Tests both the store and its tables, so callers may dereference `configs` without a further
    // check.
    auto store = GameGlobalData::pbData();
    if (!store || !store->configs) {
        spdlog::error("GameGlobalData::{}: no configuration store", caller);
        return nullptr;
    }
    return store;
}

// The loading conversions need the configuration to check against; without it they load
// nothing rather than something unchecked.
std::optional<ProgressRecordCheck> recordCheck(const char* caller) {
    const auto store = loadedStore(caller);
    if (!store) {
        return std::nullopt;
    }
    return ProgressRecordCheck(*store->configs);
}

// x raised to n, rounded once to single precision.
float singlePow(float x, int n) {
    return static_cast<float>(std::pow(static_cast<double>(x), n));
}

// The element of each local hour: earth around the turn of each quarter of the day.
constexpr std::array<int, 24> kElementOfHour{3, 5, 5, 2, 2, 2, 2, 5, 5, 4, 4, 4,
                                             4, 5, 5, 1, 1, 1, 1, 5, 5, 3, 3, 3};

// Replaces `target` with the ids that pass `known`, each once, in the record's order.
template <class Known>
void loadUnlocks(std::vector<int>& target, const GameGlobalData::IdList& list, const char* what,
                 Known known) {
    // The repeat test looks at the ids already accepted, so the order of the first appearances is
    // kept: 5, 7, 5 loads as 5, 7 when both are known.
    target.clear();
    for (const int id : list) {
        if (std::find(target.begin(), target.end(), id) != target.end()) {
            spdlog::warn("progress record: {} {} repeated, kept once", what, id);
        } else if (known(id)) {
            target.push_back(id);
        }
    }
}

// Clears the record's list first, so saving into the same record again does not pile up ids.
void saveUnlocks(const std::vector<int>& source, GameGlobalData::IdList& list) {
    list.Clear();
    for (const int id : source) {
        list.Add(id);
    }
}

} // namespace

// A found store is kept until reset(), even if the registry later holds another one under that
// name. A failed lookup is not remembered, so calls made before the store is registered simply try
// again.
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

// Adding 0 leaves the value alone but creates the status entry if there is none and raises the
// change event. The entry is needed for saving: ToBuffStatusSD walks the statuses, so a time
// without a status would not be written.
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

// The value stops at 0: taking 0.5 from 0.25 leaves 0. A status that was never set stays absent
// and raises no event.
void GameGlobalData::RemoveStatus(BuffType bt, float value) {
    const auto it = _allBuffStatusDic.find(static_cast<int>(bt));
    if (it == _allBuffStatusDic.end()) {
        return;
    }
    it->second = std::max(it->second - value, 0.0f);
    raiseStatusChange(bt);
}

// Decides which statuses belong to one battle. The answer governs holding, resetting, loading and
// saving alike, so a status added here also stops being kept in the progress record.
bool GameGlobalData::isBattleStatus(BuffType bt) {
    return bt == BuffType::HongYunDengLong;
}

GameGlobalData::StatusHold GameGlobalData::holdStatus(BuffType bt, float value) {
    if (!isBattleStatus(bt)) {
        spdlog::error("GameGlobalData::holdStatus: {} is no battle status", buffTypeName(bt));
        return {};
    }
    // Counted before the value is set, so a listener of the change event already sees this holder.
    // With several holders the latest value replaces the earlier one; values are not added up.
    ++battleStatusHolders[static_cast<int>(bt)];
    SetStatus(bt, value);
    return {bt, battleStatusEpoch, true};
}

// The status falls to 0 with its last holder: of two holds, the first release takes the count from
// 2 to 1 and changes nothing, the second takes it to 0 and clears the value. The hold is marked as
// released, so releasing it again has no effect.
void GameGlobalData::releaseStatus(StatusHold& hold) {
    if (!hold.held) {
        return;
    }
    hold.held = false;
    // A hold from before a reset must not lower the count of the holders that came after it.
    if (hold.epoch != battleStatusEpoch) {
        return;
    }
    int& holders = battleStatusHolders[static_cast<int>(hold.type)];
    if (holders > 0 && --holders == 0) {
        SetStatus(hold.type, 0.0f);
    }
}

int GameGlobalData::statusHolders(BuffType bt) {
    return valueOr(battleStatusHolders, static_cast<int>(bt), 0);
}

// Moving the epoch on makes every outstanding hold void, so their later release is harmless to new
// holders. The event goes out just for statuses that were not already 0.
void GameGlobalData::resetBattleStatuses() {
    ++battleStatusEpoch;
    battleStatusHolders.clear();
    for (auto& [id, value] : _allBuffStatusDic) {
        if (isBattleStatus(static_cast<BuffType>(id)) && value != 0.0f) {
            value = 0.0f;
            raiseStatusChange(static_cast<BuffType>(id));
        }
    }
}

int GameGlobalData::getTechnologysLv(int id) {
    return valueOr(technologys, id, 0);
}

void GameGlobalData::addTechnologyLv(int id, int lv) {
    technologys[id] = lv;
    library::EventCenter::dispatchEvent(GameLogicEventConst::technology_change, id);
}

// The first question about a skill stores level 1 for it, so a skill never upgraded counts as
// level 1, not 0.
int GameGlobalData::getSkillLv(int id) {
    return skillMaxLv.try_emplace(id, 1).first->second;
}

// Raises the stored level by one and passes it to the running skills of that id. The row's maximum
// caps it: at level 3 of 3 it stays 3. Without a store, a row or a positive maximum there is no
// cap.
void GameGlobalData::upgradeSkillLvOne(int id) {
    int next = getSkillLv(id) + 1;
    if (const auto store = pbData(); store && store->configs) {
        if (const auto* row = store->getskills().find(id); row && row->maxlv() > 0) {
            next = std::min(next, row->maxlv());
        }
    }
    skillMaxLv[id] = next;
    // Skills are followed by weak pointers, so finished ones leave expired entries behind; they
    // are swept out here, at the next upgrade of whichever skill.
    std::erase_if(_activeSkills, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& [skillId, followed] : _activeSkills) {
        if (const auto skill = followed.lock(); skill && skillId == id) {
            skill->setLevel(next);
        }
    }
}

void GameGlobalData::followActiveSkill(int id, std::weak_ptr<IActiveSkill> skill) {
    _activeSkills.emplace_back(id, std::move(skill));
}

void GameGlobalData::SelectHeroId(int id) {
    _selectHeroId = id;
    library::EventCenter::dispatchEvent(GameLogicEventConst::selectedHero, id);
}

// Uses the same time source as getHeroDeadTime, which subtracts this moment from the current one.
// Dying again overwrites the earlier time.
void GameGlobalData::addHeroDeadTime(int id) {
    _heroDeadTimes[id] = serverTime();
}

// Time passed since the recorded death, not the moment itself: a death at 1000 asked about at 1012
// gives 12. A hero without a record gives 0, the same as one who died just now.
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

// There is a single place in battle, so a new id replaces the former hero. Ids above 0 count as
// taken; reset() sets -1 for nobody.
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

// `num` is the level's result, not an increment, and only a better one counts: with 2 stars
// stored, 3 replaces them, while 1 or 2 changes nothing and raises no event.
void GameGlobalData::addLevelStar(int id, int num) {
    if (num <= getLevelStar(id)) {
        return;
    }
    levelStars[id] = num;
    library::EventCenter::dispatchEvent(GameLogicEventConst::star_change);
}

// Adds an id at most once; the vector keeps the order of unlocking, which is also the order saved.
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

// Takes one item from stock and tells whether there was one. From a count of 2, two calls succeed
// and the third returns false. An entry that reaches 0 is erased, so getShopItems() does not list
// spent items.
bool GameGlobalData::useShopInfo(int shopInfoId) {
    const auto found = shopInfos.find(shopInfoId);
    if (found == shopInfos.end() || found->second <= 0) {
        if (found != shopInfos.end()) {
            shopInfos.erase(found);
        }
        return false;
    }
    if (--found->second == 0) {
        shopInfos.erase(found);
    }
    return true;
}

void GameGlobalData::UpdateTechnologySD(const List<SaveDataProtobuf::TechnologySD>& list) {
    // Checked before anything is cleared: without the configuration the current levels stay as
    // they are. The other loading functions keep the same order.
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

// Appends without clearing, so the list should arrive empty or entries will be doubled. Levels of
// 0 are left out, since a missing entry reads as 0 anyway.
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
    // Every configured hero starts at 0 stars, so heroes missing from the record still get an
    // entry; the accepted record entries then overwrite these zeros.
    for (const auto& hero : pbData()->getHeroConfigs()) {
        _heroStars[hero.key()] = 0;
    }
    for (const auto& entry : list) {
        if (const auto star = check->heroStar(entry.id(), entry.star())) {
            _heroStars[entry.id()] = *star;
        }
    }
}

// Walks the configuration rather than the stored stars, so each configured hero is written, 0
// stars included. Entries are appended, which means the list should arrive empty.
void GameGlobalData::toHeroSD(List<SaveDataProtobuf::HeroSD>& list) {
    const auto store = loadedStore("toHeroSD");
    if (!store) {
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
    // One event after the whole load, so listeners that total the stars do not see a half-filled
    // map.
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
    // The statuses are already cleared, so this raises no event; it is called to void the holds of
    // an earlier battle and drop their counts.
    resetBattleStatuses();
    for (const auto& entry : list) {
        if (isBattleStatus(static_cast<BuffType>(entry.id()))) {
            spdlog::warn("progress record: status {} lasts one battle; not loaded", entry.id());
            continue;
        }
        if (const auto value = check->statusValue(entry.id(), entry.value())) {
            _allBuffStatusDic[entry.id()] = *value;
            _buffStatusTimeDic[entry.id()] = entry.time();
        }
    }
}

// Saves value and time together; a status without a time gets 0. Entries are appended, so the list
// should arrive empty.
void GameGlobalData::ToBuffStatusSD(List<SaveDataProtobuf::BuffStatus>& list) {
    for (const auto& [id, value] : _allBuffStatusDic) {
        if (isBattleStatus(static_cast<BuffType>(id))) {
            continue;
        }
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

double GameGlobalData::GetTowerMinAttack(const ConfigProtobuf::TowerConfig& tc, bool addYinyangWuxing) {
    return towerAttack(tc, tc.minattack(), addYinyangWuxing);
}

double GameGlobalData::GetTowerMaxAttack(const ConfigProtobuf::TowerConfig& tc, bool addYinyangWuxing) {
    return towerAttack(tc, tc.maxattack(), addYinyangWuxing);
}

float GameGlobalData::GetTowerByYinyangWuxing(const ConfigProtobuf::TowerConfig& tc) {
    return getWuXingValue(tc.wuxing()) + GetYinYangValue(tc.wuxing());
}

// Turns seconds into logic steps at 30 a second: 1.5 gives 45, and 0.75 gives 22.5, which becomes
// 22.
int GameGlobalData::GetTowerAttackSpeed(const ConfigProtobuf::TowerConfig& tc) {
    const float steps = tc.attackinterval() * GameConst::FrameRate;
    // The default rounding mode, never changed, sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(static_cast<double>(steps)));
}

// Keeps the interval at least one step longer than kTowerAttackTime, however short the row's own
// interval is.
int GameGlobalData::towerAttackSteps(const ConfigProtobuf::TowerConfig& tc) {
    return std::max(GetTowerAttackSpeed(tc), kTowerAttackTime + 1);
}

float GameGlobalData::GetTowerAttackRange(const ConfigProtobuf::TowerConfig& tc) {
    return tc.attackrange();
}

// The status is a fraction of the price, and the rest is rounded down: with 0.25 a tower of 50
// costs 37, from 37.5.
int GameGlobalData::getBuildTowerCostGold(const ConfigProtobuf::TowerConfig& tc) {
    const float decrease = GetStatus(BuffType::TowerBuildCostGoldDecrease);
    spdlog::info("建造费用减少：{}", decrease);
    return static_cast<int>(std::floor((1.0f - decrease) * static_cast<float>(tc.costgold())));
}

// The price grows by a tenth per level, compounded, and is rounded up. 1.1 in single precision
// lies slightly above 1.1, so a base of 100 costs 100 at level 0 but 111 at level 1.
double GameGlobalData::getSkillUpgradeCostGold(const ConfigProtobuf::SkillConfig& sc, int lv) {
    return std::ceil(sc.upgradecostgold() * static_cast<double>(singlePow(1.1f, lv)));
}

// Each level takes a tenth of the base interval off, rounded down: 45 at level 5 gives 22, from
// 22.5.
int GameGlobalData::getSkillCD(const ConfigProtobuf::SkillConfig& sc, int lv) {
    const float factor = static_cast<float>(lv) * -0.1f + 1.0f;
    return static_cast<int>(std::floor(factor * static_cast<float>(sc.attackinterval())));
}

double GameGlobalData::getSkillAttack(const ConfigProtobuf::SkillConfig& sc, int lv,
                                      engine::RandomStream& random) {
    // Takes one value from the caller's stream per call, so an extra call shifts what later users
    // of the stream get. With 10 to 20 damage and a value of 0.5 the roll is 15; level 5 then
    // makes it 22.5.
    const float roll = random.value() * static_cast<float>(sc.maxattack() - sc.minattack()) +
                       static_cast<float>(sc.minattack());
    const float factor = 1.0f + 0.1f * static_cast<float>(lv);
    return static_cast<double>(factor) * static_cast<double>(roll);
}

std::string GameGlobalData::getSkillDesc(const ConfigProtobuf::SkillConfig&, int) {
    return {};
}

// `lv` is the level already reached, so the result is the price of the next one. Past the end the
// last price repeats: with prices 1, 2, 3, level 5 still costs 3.
int GameGlobalData::getTechnologyUpgradeCostStar(const ConfigProtobuf::TechnologyConfig& tc, int lv) {
    const auto& prices = tc.upgradecoststar();
    if (prices.empty()) {
        spdlog::error("GameGlobalData::getTechnologyUpgradeCostStar: technology {} has no prices", tc.id());
        return 0;
    }
    return prices.Get(std::clamp(lv, 0, prices.size() - 1));
}

// The row gives the value per level, so 0.5 at level 3 is 1.5 and level 0 gives 0.
float GameGlobalData::getTechnologyValue(const ConfigProtobuf::TechnologyConfig& tc, int lv, int index) {
    if (index < 0 || index >= tc.bufftypesvaule_size()) {
        spdlog::error("GameGlobalData::getTechnologyValue: technology {} has no value {}", tc.id(), index);
        return 0.0f;
    }
    return tc.bufftypesvaule(index) * static_cast<float>(lv);
}

float GameGlobalData::getTechnologyValue(int id, int index) {
    const auto store = loadedStore("getTechnologyValue");
    return store ? getTechnologyValue(store->getTechnologyConfig(id), getTechnologysLv(id), index) : 0.0f;
}

int GameGlobalData::getCurrentStarNum() {
    int stars = 0;
    for (const auto& [id, star] : levelStars) {
        stars += star;
    }
    spdlog::info("starNum:{}", stars);
    return stars;
}

int GameGlobalData::getUsedStarNum() {
    const auto store = loadedStore("getUsedStarNum");
    if (!store) {
        return 0;
    }
    const OrderedMap rows(store->configs->technologyconfigs());
    int used = 0;
    for (const auto& [id, lv] : technologys) {
        const auto* row = lv > 0 ? rows.find(id) : nullptr;
        if (lv > 0 && !row) {
            spdlog::error("GameGlobalData::getUsedStarNum: technology {} has no configuration row", id);
        }
        // Adds up the price of each step climbed, from level 0 to lv - 1: with prices 1, 2, 3,
        // level 2 has used 1 + 2 = 3 stars. A technology without a row is logged and counts as 0.
        for (int i = 0; row && i < lv; ++i) {
            used += getTechnologyUpgradeCostStar(*row, i);
        }
    }
    spdlog::info("usedStar:{}", used);
    return used;
}

// The balance is worked out from levels and technologies on each call and stored nowhere, so it
// cannot drift away from them.
int GameGlobalData::getUsableStarNum() {
    return getCurrentStarNum() - getUsedStarNum();
}

// The lowest id among maps without stars, whatever order the maps are in: with maps 1, 2, 3 and
// stars on 1 and 2 it gives 3. The starting value 9999999 comes back when every map has stars or
// there are no maps.
int GameGlobalData::getMinUnlockMapId() {
    int first = 9999999;
    const auto store = pbData();
    if (!store) {
        spdlog::error("GameGlobalData::getMinUnlockMapId: no configuration store");
        return first;
    }
    for (const auto& entry : store->mapDatas.data()) {
        if (getLevelStar(entry.value().id()) == 0) {
            first = std::min(first, entry.value().id());
        }
    }
    return first;
}

int GameGlobalData::GetWuXing() {
    const int hour = localNow().hour;
    return kElementOfHour[static_cast<std::size_t>(std::clamp(hour, 0, 23))];
}

float GameGlobalData::getWuXingValue(int t) {
    return t == GetWuXing() ? 1.0f : 0.0f;
}

// The angle runs from 0 at midnight to half a turn at the next, so x is 0 at midnight, 1 at noon
// and about 0.71 at 6:00 and 18:00. Kind 0 gets the remainder, and the two shares add up to 1.
float GameGlobalData::GetYinYang(int t) {
    const auto now = localNow();
    const float angle =
        (static_cast<float>(now.minute) / 60.0f + static_cast<float>(now.hour)) * 3.1415927f / 24.0f;
    const float x = std::fabs(static_cast<float>(std::sin(static_cast<double>(angle))));
    return t == 0 ? 1.0f - x : x;
}

float GameGlobalData::GetYinYangValue(int) {
    return 0.0f;
}

// Freezes the local time for the step, so everything computed within it sees the same hour even if
// the clock passes a full hour midway. endLogicStep() must follow, or later reads keep getting
// this moment.
void GameGlobalData::beginLogicStep() {
    stepClock = engine::Clock::current().localNow();
}

void GameGlobalData::endLogicStep() {
    stepClock.reset();
}

engine::LocalDateTime GameGlobalData::localNow() {
    return stepClock ? *stepClock : engine::Clock::current().localNow();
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
    battleStatusHolders.clear();
    // Counted on rather than set back to 0, so a hold taken before the reset cannot match a later
    // epoch.
    ++battleStatusEpoch;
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
    stepClock.reset();
}

// The bonus is 1 when the tower's element is that of the current hour, which doubles the attack:
// 50 becomes 100. Otherwise, or with the flag off, the factor is 1.
double GameGlobalData::towerAttack(const ConfigProtobuf::TowerConfig& tc, int attack, bool addYinyangWuxing) {
    const float factor = addYinyangWuxing ? 1.0f + GetTowerByYinyangWuxing(tc) : 1.0f;
    return static_cast<double>(factor * static_cast<float>(attack));
}

// Falls back on the device's UTC seconds until a source is set; a source should count in seconds
// too, as hero death times are differences of these values.
std::int64_t GameGlobalData::serverTime() {
    return serverTimeSource ? serverTimeSource() : engine::Clock::current().utcSeconds();
}

void GameGlobalData::raiseStatusChange(BuffType bt) {
    library::EventCenter::dispatchEvent(GameLogicEventConst::status_change, bt);
}

} // namespace data
