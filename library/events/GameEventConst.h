#pragma once

namespace library {

// The library's own event names.
struct GameEventConst final {
    static constexpr const char* GAME_CHECK_UPDATE = "gameCheckUpdate";
    // Payload: the number of bundles to fetch (int).
    static constexpr const char* GAME_LOAD_RES_START = "gameLoadResStart";
    // Payload: the number of bundles still to fetch (int).
    static constexpr const char* GAME_LOAD_RES_PROGRESS = "gameLoadResProgress";
    static constexpr const char* GAME_RES_UPDATE_COMPLETE = "gameResUpdateComplete";
    static constexpr const char* GAME_LOGIN = "gameLogin";
    static constexpr const char* GAME_LOGIN_COMPLETE = "gameLoginComplete";
    static constexpr const char* SDK_Login_msg = "sdkLoginMsg";
    static constexpr const char* selectServerComplete = "selectServerComplete";
};

} // namespace library
