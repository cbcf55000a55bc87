/*
 * Holds the single fallback context, built on first use and shared by every caller.
 */
#include "battle/BattleContext.h"

namespace battle {

BattleContext& BattleContext::detached() {
    static BattleContext none;
    return none;
}

} // namespace battle
