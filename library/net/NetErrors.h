#pragma once

#include <stdexcept>
#include <string>

namespace library {

// GameClient::startConnect was called before a protocol was set.
class ProtocolMissingError final : public std::logic_error {
public:
    ProtocolMissingError() : std::logic_error("解析协议不能为空") {}
};

// A frame from the peer could not be cut or its body could not be read. Also the payload of
// the "ProtocolDecodeError" event.
class ProtocolDecodeError final : public std::runtime_error {
public:
    explicit ProtocolDecodeError(const std::string& what) : std::runtime_error(what) {}
};

// A protocol was given a message it cannot write.
class ProtocolEncodeError final : public std::invalid_argument {
public:
    explicit ProtocolEncodeError(const std::string& what) : std::invalid_argument(what) {}
};

} // namespace library
