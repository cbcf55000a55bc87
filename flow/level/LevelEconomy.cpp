/*
 * Keeps a battle's gold and life and announces each change made here. The value is updated before
 * its event goes out, so a listener that reads it back gets the new amount. The event is also sent
 * when a floor at 0 leaves the value unchanged.
 */
#include "flow/level/LevelEconomy.h"

#include "data/BuffType.h"
#include "data/GameGlobalData.h"
#include "data/GameLogicEventConst.h"
#include "flow/GameControl.h"
#include "library/events/EventCenter.h"

#include <algorithm>
#include <cstdint>

namespace flow {

using data::GameLogicEventConst;

void LevelEconomy::AddGold(int value) {
    const std::int64_t boostEnd = data::GameGlobalData::GetStatusTime(data::BuffType::DoubleGoldDuration);
    // An end time below 1 counts as no boost. While the end lies ahead of server time, 50 gold
    // earned becomes 100.
    if (boostEnd >= 1 && boostEnd > GameControl::ServerTime()) {
        value *= 2;
    }
    goldValue += value;
    library::EventCenter::dispatchEvent(GameLogicEventConst::gold_change);
}

void LevelEconomy::MinusGold(int value) {
    goldValue = std::max(goldValue - value, 0);
    library::EventCenter::dispatchEvent(GameLogicEventConst::gold_change);
}

void LevelEconomy::refund(int value) {
    goldValue += value;
    library::EventCenter::dispatchEvent(GameLogicEventConst::gold_change);
}

void LevelEconomy::MinusLife(int value) {
    lifeValue = std::max(lifeValue - value, 0);
    library::EventCenter::dispatchEvent(GameLogicEventConst::life_change);
}

int LevelEconomy::getStarNum() const {
    // Limits are exclusive: 18 life gives 3 stars, 17 and 5 give 2, 4 gives 1.
    if (lifeValue > 17) {
        return 3;
    }
    if (lifeValue > 4) {
        return 2;
    }
    return lifeValue > 0 ? 1 : 0;
}

} // namespace flow
