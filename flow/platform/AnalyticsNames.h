/*
 * Gathers the strings for analytics events, their parameters and their values as compile-time
 * constants in three structs, so that callers share one spelling. The text is what a record
 * carries, not the C++ name, so changing a literal splits new records from those already
 * collected.
 */
#pragma once

namespace flow {

// Names of the analytics events, parameters and values.
struct AnalyticsEvent final {
    static constexpr const char* currentMapId = "current_map_id";
    static constexpr const char* battleFail = "battle_fail";
    static constexpr const char* currentWave = "current_wave";
    static constexpr const char* diamondChange = "diamond_change";
    static constexpr const char* diamondRecharge = "diamond_recharge";
    // The constant and its text differ: the name has "Rewards", the text "reward".
    static constexpr const char* adRewardsVideo = "ad_reward_video";
    static constexpr const char* useDiamond = "use_diamond";
};

struct AnalyticsParameter final {
    static constexpr const char* gold = "gold";
    static constexpr const char* diamond = "diamond";
    static constexpr const char* minus = "minus";
    static constexpr const char* add = "add";
    static constexpr const char* wave = "wave";
    static constexpr const char* mapId = "map_id";
    // The capital A is part of the text here and in the next constant, and matching by text is
    // case-sensitive.
    static constexpr const char* watchAd = "watch_Ad";
    static constexpr const char* noWatchAd = "no_watch_Ad";
    static constexpr const char* callRecharge = "diamond_call_recharge";
    static constexpr const char* currentGameChannel = "current_game_channel";
};

struct AnalyticsValue final {
    static constexpr const char* success = "success";
    static constexpr const char* fail = "fail";
    static constexpr const char* openUI = "open_ui";
    static constexpr const char* closeUI = "close_ui";
    static constexpr const char* use = "use";
};

} // namespace flow
