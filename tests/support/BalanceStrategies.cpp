/*
 * Holds a fixed table of named player setups and looks them up by name. Each row starts from a
 * preset and switches helpers on through small functions that change a copy, so the shared plain
 * preset stays as it is.
 */
#include "tests/support/BalanceStrategies.h"

#include <algorithm>
#include <array>

namespace tests {
namespace {

// The hero a player takes first, with the star the first win pays for.
constexpr int kHero = 2;
constexpr int kHeroStars = 1;

// With `hero` false the hero fields keep whatever the given options held; the other three switches
// are always overwritten.
PlainPlayer::Options with(PlainPlayer::Options o, bool lines, bool hero, bool activeSkills, bool combos) {
    o.lines = lines;
    if (hero) {
        o.heroId = kHero;
        o.heroStars = kHeroStars;
    }
    o.activeSkills = activeSkills;
    o.combos = combos;
    return o;
}

PlainPlayer::Options capped(PlainPlayer::Options o, int topLevel) {
    o.topLevel = topLevel;
    return o;
}

// Has to stay above the table, since objects in one source file are initialised in the order they
// are defined and the rows copy this one.
const PlainPlayer::Options kPlain = PlainPlayer::preset(PlainPlayer::Plan::Plain);

const std::array kStrategies{
    BalanceStrategy{"plain", kPlain},
    BalanceStrategy{"nothing", PlainPlayer::preset(PlainPlayer::Plan::BuildNothing)},
    BalanceStrategy{"plain+skills", with(kPlain, false, false, true, false)},
    BalanceStrategy{"plain+hero", with(kPlain, false, true, false, false)},
    // Every helper, but no tower above the second level.
    BalanceStrategy{"level2+all", capped(with(kPlain, false, true, true, true), 2)},
    BalanceStrategy{"lines", with(kPlain, true, false, false, false)},
    BalanceStrategy{"lines+skills", with(kPlain, true, false, true, false)},
    BalanceStrategy{"lines+hero", with(kPlain, true, true, false, false)},
    BalanceStrategy{"lines+combos", with(kPlain, true, false, false, true)},
    BalanceStrategy{"full", with(kPlain, true, true, true, true)},
};

} // namespace

std::span<const BalanceStrategy> balanceStrategies() {
    // The span points into the static table, so callers may keep it.
    return kStrategies;
}

const BalanceStrategy* balanceStrategy(std::string_view name) {
    // Names must match exactly, including case and the plus signs.
    const auto found = std::find_if(kStrategies.begin(), kStrategies.end(),
                                    [name](const BalanceStrategy& s) { return s.name == name; });
    return found != kStrategies.end() ? &*found : nullptr;
}

} // namespace tests
