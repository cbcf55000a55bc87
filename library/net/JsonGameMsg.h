#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

namespace library {

// The JSON socket message, {"msgBody": ..., "msgID": ...} on the wire. The body stays plain
// JSON: no type is chosen from what the peer sent.
struct JsonGameMsg {
    std::int32_t msgID = 0;
    nlohmann::json msgBody;
};

} // namespace library
