/*
 * Turns boost values into readable names and tests whether a raw number is a real boost.
 */
#include "data/BuffType.h"

#include <array>
#include <string_view>
#include <utility>

namespace data {

std::string buffTypeName(BuffType type) {
    // The enumerators are repeated by hand, so a new one needs a row and a larger array size.
    // Without its row it would be shown as a number, as 1013 is now.
    static constexpr std::array<std::pair<BuffType, std::string_view>, 13> names{{
        {BuffType::None, "None"},
        {BuffType::DoubleGoldDuration, "DoubleGoldDuration"},
        {BuffType::DoubleDamageDuration, "DoubleDamageDuration"},
        {BuffType::TowerBuildCostGoldDecrease, "TowerBuildCostGoldDecrease"},
        {BuffType::MonsterDefenseDecrease, "MonsterDefenseDecrease"},
        {BuffType::BossHpDecrease, "BossHpDecrease"},
        {BuffType::CritDamage, "CritDamage"},
        {BuffType::CannonballSplashDamage, "CannonballSplashDamage"},
        {BuffType::VenomCorrosionDamage, "VenomCorrosionDamage"},
        {BuffType::knockbackPercentage, "knockbackPercentage"},
        {BuffType::SoldierHp, "SoldierHp"},
        {BuffType::FatalBlowPercentage, "FatalBlowPercentage"},
        {BuffType::HongYunDengLong, "HongYunDengLong"},
    }};
    for (const auto& [value, name] : names) {
        if (value == type) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

bool isBuffType(int value) {
    // The two ends suffice because the values between them have no gaps. None (0) is refused, and
    // an enumerator added after HongYunDengLong needs the upper end moved.
    return value >= static_cast<int>(BuffType::DoubleGoldDuration) &&
           value <= static_cast<int>(BuffType::HongYunDengLong);
}

} // namespace data
