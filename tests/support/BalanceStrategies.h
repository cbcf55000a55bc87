#pragma once

#include "tests/support/PlainPlayer.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tests {

// The strategies the shipped maps are balanced against, by the names the balance test and
// balance_report print.
struct BalanceStrategy {
    std::string_view name;
    PlainPlayer::Options options;
};

// In the order they are reported.
std::span<const BalanceStrategy> balanceStrategies();
// Null for a name not in the list.
const BalanceStrategy* balanceStrategy(std::string_view name);

// The seeds every balance rule holds under: the rule must not hang on one lucky draw.
inline constexpr std::uint32_t kBalanceSeeds[] = {1, 2, 7, 11, 42, 2024};

} // namespace tests
