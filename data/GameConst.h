#pragma once

#include "data/FactoryTable.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <memory>
#include <string>

namespace data {

// What the buff table makes; the battle's buff classes derive from it.
class IBuff {
public:
    virtual ~IBuff() = default;
};

// What a buff's creator gives the buff table at creation: the counts every buff has, in logic
// steps, its admission rank, and the amount of the kind (its damage, heal or speed per tick or
// while it runs), which each kind reads as its own.
struct BuffParams {
    int duration = 0;
    int attackIntervalFrame = 0;
    int level = 1;
    double amount = 0;
};

// The game's shared constants and the two tables the battle fills at start-up.
class GameConst final {
public:
    GameConst() = delete;

    static constexpr int WuXing_Jin = 1;
    static constexpr int WuXing_Mu = 2;
    static constexpr int WuXing_Shui = 3;
    static constexpr int WuXing_Huo = 4;
    static constexpr int WuXing_Tu = 5;

    static constexpr int P_DAMAGE = 0;
    static constexpr int M_DAMAGE = 1;
    static constexpr int E_DAMAGE = 2;
    static constexpr int Holy_DAMAGE = 3;

    static constexpr float FrameRate = 30.0f;

    static constexpr int EntityState_Idel = 0;
    static constexpr int EntityState_Walk = 1;
    static constexpr int EntityState_Attack = 2;
    static constexpr int EntityState_Dead = 3;
    static constexpr int EntityState_Skill = 4;
    static constexpr int EntityState_Hit = 5;
    static constexpr int SoldierState_teleport = 6;

    static inline const std::string itemIcon_Path = "assets/gamelogic/res/image/itemAtlas.asset";
    static inline const std::string towerIcon_Path = "assets/gamelogic/res/image/towerIconAtlas.asset";
    static inline const std::string soldierIcon_Path = "assets/gamelogic/res/image/soldierIconAtlas.asset";
    static inline const std::string skillIcon_Path = "assets/gamelogic/res/image/skillAtlas.asset";
    static inline const std::string heroIcon_Path = "assets/gamelogic/res/image/heroIconAtlas.asset";
    static inline const std::string monsterIcon_Path = "assets/gamelogic/res/image/monsterIconAtlas.asset";
    static inline const std::string mapPartIcon_path = "assets/gamelogic/res/image/mapPartAtlas.asset";

    // A new buff at every call, its constructor run and its own fields taken from the
    // parameters.
    using BuffMaker = std::function<std::shared_ptr<IBuff>(const BuffParams& params)>;
    // Carries an active skill to `point`, then runs `callBack`, which releases the skill.
    using EffectStarter = std::function<void(engine::Vector3 point, std::function<void()> callBack)>;

    // Ids 1000-1004, 1021, 1006-1009, 10000-10002, 100001, 1018 in this order; no 1005.
    static FactoryTable<BuffMaker>& Buffs();
    // The meteor (10000) and the lightning (10001); a skill without an entry releases at once.
    static FactoryTable<EffectStarter>& ActiveSkillEffectPaths();
};

} // namespace data
