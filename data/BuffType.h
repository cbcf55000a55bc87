#pragma once

#include <string>

namespace data {

// The saved global boosts ("statuses"), also the values of TechnologyConfig.buffTypes.
enum class BuffType {
    None = 0,
    DoubleGoldDuration = 1001,
    DoubleDamageDuration = 1002,
    TowerBuildCostGoldDecrease = 1003,
    MonsterDefenseDecrease = 1004,
    BossHpDecrease = 1005,
    CritDamage = 1006,
    CannonballSplashDamage = 1007,
    VenomCorrosionDamage = 1008,
    knockbackPercentage = 1009,
    SoldierHp = 1010,
    FatalBlowPercentage = 1011,
    HongYunDengLong = 1012,
};

// The enumeration name, or the number as text for a value the enumeration lacks (a status id
// read from a save).
std::string buffTypeName(BuffType type);
// True for 1001 to 1012, the statuses a save or a technology row may name.
bool isBuffType(int value);

enum class GameChannel { ChannelAndroid = 1, ChannelTapTap = 2 };

} // namespace data
