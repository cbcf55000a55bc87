#pragma once

namespace library {

// Events of the socket client, dispatched on the main thread. The connection events carry a
// std::weak_ptr<GameSocket>; "ProtocolDecodeError" a ProtocolDecodeError; the decode events a
// std::shared_ptr<const tutorial::ProtobufGameMsg> or std::shared_ptr<const JsonGameMsg>.
struct GameSocketEvent final {
    static constexpr const char* GameSocketDisconnectSuccess = "GameSocketDisconnectSuccess";
    static constexpr const char* GameSocketConnectSuccess = "GameSocketConnectSuccess";
    static constexpr const char* GameSocketConnectFail = "GameSocketConnectFail";
    static constexpr const char* ProtocolDecodeError = "ProtocolDecodeError";
    static constexpr const char* JsonProtocolDecode = "GameSocketJsonDecode";
    static constexpr const char* ProtobufProtocolDecode = "ProtobufProtocolDecode";
};

} // namespace library
