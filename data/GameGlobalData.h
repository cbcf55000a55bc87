#pragma once

#include "data/BuffType.h"
#include "data/IActiveSkill.h"
#include "data/PBData.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "data/Protobuf/SaveDataProtobuf.pb.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/math/Vector3.h"

#include <google/protobuf/repeated_field.h>
#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace data {

// The player's progress while the game runs, and the values derived from it: statuses (the
// saved global boosts), technology levels, hero stars, level stars, unlocks and purchases, plus
// state that is never saved (skill levels, cached active skills, hero death times, the selected
// hero). The game controller fills it from the progress record and writes it back before each
// save. Main thread only; events are dispatched synchronously.
class GameGlobalData final {
public:
    GameGlobalData() = delete;

    template <class T>
    using List = google::protobuf::RepeatedPtrField<T>;
    using IdList = google::protobuf::RepeatedField<std::int32_t>;
    using ServerTime = std::function<std::int64_t()>;

    // The configuration store "LoadPBData", kept from its first successful fetch; null while
    // none is registered.
    static std::shared_ptr<PBData> pbData();

    // World positions of the battle screen's gold and monster-debris counters.
    static inline engine::Vector3 goldCoinPos{};
    static inline engine::Vector3 monsterDebrisPos{};
    // The hero taken into battle; -1 for none.
    static inline int ToBattleHeroId = -1;

    // Statuses: raise "statusChange" with the BuffType whenever a value is written.
    static std::int64_t GetStatusTime(int key);
    static std::int64_t GetStatusTime(BuffType bt);
    // Expiry in server seconds; also makes sure the status has a value entry.
    static void SetStatusTime(BuffType bt, std::int64_t value);
    static float GetStatus(BuffType bt);
    static void SetStatus(BuffType bt, float value);
    static void AddStatus(BuffType bt, float value);
    static void clearStatus(BuffType bt);
    // Floors at 0; an absent status stays absent and raises nothing.
    static void RemoveStatus(BuffType bt, float value);

    // The statuses that one battle raises for itself (the lantern's HongYunDengLong): never
    // written to the progress record, not read from it, and 0 at the start of every battle, so
    // a boost paid for in one battle never leaks into the next.
    static bool isBattleStatus(BuffType bt);
    // One holder of a battle status: sets it to `value`. The status falls to 0 only when its
    // last holder lets go. Releasing a hold twice, or one taken before the last reset, does
    // nothing.
    struct StatusHold {
        BuffType type = BuffType::None;
        std::uint64_t epoch = 0;
        bool held = false;
    };
    static StatusHold holdStatus(BuffType bt, float value);
    static void releaseStatus(StatusHold& hold);
    // Holders currently keeping `bt` up.
    static int statusHolders(BuffType bt);
    // Every battle status back to 0 with no holder; holds taken before release nothing.
    static void resetBattleStatuses();

    static int getTechnologysLv(int id);
    // Sets (not adds) the level; raises "technology_change" with the id.
    static void addTechnologyLv(int id, int lv);

    // A new id starts at level 1.
    static int getSkillLv(int id);
    // One level up, never past the row's MaxLv (an id without a row, or a MaxLv of 0, has no
    // bound). The running battle's skill of the id follows.
    static void upgradeSkillLvOne(int id);
    // The battle's skill of the id follows upgrades while it lives.
    static void followActiveSkill(int id, std::weak_ptr<IActiveSkill> skill);

    static int SelectHeroId() { return _selectHeroId; }
    // Raises "selectedHero" with the id.
    static void SelectHeroId(int id);
    static void addHeroDeadTime(int id);
    // Seconds since the hero died; 0 when it never did.
    static int getHeroDeadTime(int id);
    static void upgradeStar(int id);
    static int getHeroStar(int id);
    // Raises "heroInBattleChange".
    static void setHeroInBattle(int id);
    static bool heroInBattle(int id);
    static bool HeroInBattleMax();
    static int getHerosByInBattle();

    static int getLevelStar(int id);
    // Keeps the best stars; raises "star_change" only when they rise.
    static void addLevelStar(int id, int num);

    // Each id is kept once, in the order first unlocked.
    static void unlockMonster(int monsterId);
    static void unlockTower(int towerId);
    static bool checkMonsterUnlock(int monsterId);
    static bool checkTowerUnlock(int towerId);

    static void addShopInfo(int shopInfoId);
    static int getShopInfo(int shopInfoId);
    static const std::map<int, int>& getShopItems();
    // One purchase of `shopInfoId` spent: the count falls by one and the entry goes at 0. False,
    // changing nothing, when none is left.
    static bool useShopInfo(int shopInfoId);

    // Record conversions. The loading ones check every value against the configuration store
    // (see ProgressRecordCheck) and load nothing, logged, while no store is registered; an id
    // given twice takes its last entry. The saving ones append, except the unlock lists and the
    // shop list, which they empty first.
    static void UpdateTechnologySD(const List<SaveDataProtobuf::TechnologySD>& list);
    static void ToTechnologySD(List<SaveDataProtobuf::TechnologySD>& list);
    // Every configured hero starts at 0 stars.
    static void UpdateHeroSD(const List<SaveDataProtobuf::HeroSD>& list);
    // One entry per configured hero, in the table's order.
    static void toHeroSD(List<SaveDataProtobuf::HeroSD>& list);
    // Raises "star_change".
    static void UpdateLevelSD(const List<SaveDataProtobuf::LevelSD>& list);
    static void toLevelSD(List<SaveDataProtobuf::LevelSD>& list);
    static void updateMonsterUnlock(const IdList& list);
    static void updateTowerUnlock(const IdList& list);
    static void toMonsterUnlock(IdList& list);
    static void toTowerUnlock(IdList& list);
    static void UpdateBuffStatusSD(const List<SaveDataProtobuf::BuffStatus>& list);
    static void ToBuffStatusSD(List<SaveDataProtobuf::BuffStatus>& list);
    static void updateShopInfos(const List<SaveDataProtobuf::ShopInfoSD>& list);
    static void toShopInfos(List<SaveDataProtobuf::ShopInfoSD>& list);

    // Tower values. Attack values are formed in single precision and widened.
    static double GetTowerMinAttack(const ConfigProtobuf::TowerConfig& tc, bool addYinyangWuxing);
    static double GetTowerMaxAttack(const ConfigProtobuf::TowerConfig& tc, bool addYinyangWuxing);
    static float GetTowerByYinyangWuxing(const ConfigProtobuf::TowerConfig& tc);
    // Logic steps, halves to even.
    static int GetTowerAttackSpeed(const ConfigProtobuf::TowerConfig& tc);
    // The step of a tower's attack cycle at which its hit lands.
    static constexpr int kTowerAttackTime = 2;
    // The steps of a tower's attack cycle: GetTowerAttackSpeed, raised past kTowerAttackTime so
    // the cycle can restart. The store logs the rows it raises when it loads them.
    static int towerAttackSteps(const ConfigProtobuf::TowerConfig& tc);
    static float GetTowerAttackRange(const ConfigProtobuf::TowerConfig& tc);
    // Lowered by the status TowerBuildCostGoldDecrease.
    static int getBuildTowerCostGold(const ConfigProtobuf::TowerConfig& tc);

    // Skill values at level `lv`.
    static double getSkillUpgradeCostGold(const ConfigProtobuf::SkillConfig& sc, int lv);
    // Logic steps; 0 or less from level 10.
    static int getSkillCD(const ConfigProtobuf::SkillConfig& sc, int lv);
    // One damage roll: a new draw of `random` (the battle's stream) at every call.
    static double getSkillAttack(const ConfigProtobuf::SkillConfig& sc, int lv, engine::RandomStream& random);
    static std::string getSkillDesc(const ConfigProtobuf::SkillConfig& sc, int lv);

    // Stars the next level costs at level `lv`; past the list's end the last price, 0 (logged)
    // for an empty list.
    static int getTechnologyUpgradeCostStar(const ConfigProtobuf::TechnologyConfig& tc, int lv);
    // Strength of the row's `index`-th boost at level `lv`; 0 (logged) for an index past the
    // values.
    static float getTechnologyValue(const ConfigProtobuf::TechnologyConfig& tc, int lv, int index);
    // At the player's level; throws KeyNotFoundError for an id without a row.
    static float getTechnologyValue(int id, int index);

    static int getCurrentStarNum();
    // A technology without a row is logged and counts nothing.
    static int getUsedStarNum();
    static int getUsableStarNum();
    // Smallest id of a map without stars; 9999999 when there is none.
    static int getMinUnlockMapId();

    // Clock values from the local hour and minute of the injectable clock. Inside a logic step
    // they use the reading taken when the step began, so the tower formulas read the clock once
    // a step rather than once a call, and every tower of a step sees the same hour.
    static int GetWuXing();
    static float getWuXingValue(int t);
    static float GetYinYang(int t);
    static float GetYinYangValue(int t);
    // The game controller brackets each logic step with these.
    static void beginLogicStep();
    static void endLogicStep();

    // The game controller's server clock (seconds) for hero death times; by default the
    // engine clock's UTC seconds. An empty source restores the default.
    static void setServerTime(ServerTime source);
    // Back to the state at class initialisation, for tests and a fresh run.
    static void reset();

private:
    static double towerAttack(const ConfigProtobuf::TowerConfig& tc, int attack, bool addYinyangWuxing);
    static std::int64_t serverTime();
    static engine::LocalDateTime localNow();
    static void raiseStatusChange(BuffType bt);

    static inline std::shared_ptr<PBData> _pbData;
    static inline std::map<int, std::int64_t> _buffStatusTimeDic;
    static inline std::map<int, float> _allBuffStatusDic;
    static inline std::map<int, int> battleStatusHolders;
    static inline std::uint64_t battleStatusEpoch = 0;
    static inline std::map<int, int> skillMaxLv;
    static inline std::map<int, int> technologys;
    // Ticked in this order, so kept in the order of first request.
    static inline std::vector<std::pair<int, std::weak_ptr<IActiveSkill>>> _activeSkills;
    static inline std::map<int, int> _heroStars;
    static inline int _selectHeroId = -1;
    static inline std::map<int, std::int64_t> _heroDeadTimes;
    static inline std::map<int, int> levelStars;
    static inline std::vector<int> monsterIdUnlock;
    static inline std::vector<int> towerIdUnlock;
    static inline std::map<int, int> shopInfos;
    static inline ServerTime serverTimeSource;
    // The clock reading of the running logic step; empty between steps.
    static inline std::optional<engine::LocalDateTime> stepClock;
};

} // namespace data
