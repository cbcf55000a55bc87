#pragma once

#include <any>
#include <cstdint>
#include <vector>

namespace library {

// How message bodies travel in a socket frame: header, big-endian body length, body. The
// client reads the header and sizes on its receive thread; decode and encode run on the main
// thread.
class IProtocol {
public:
    // The largest body either side accepts, so a bad length from the peer cannot make the
    // client buffer without end.
    static constexpr std::int32_t maxBodyLength = 1 << 20;

    virtual ~IProtocol() = default;

    virtual std::int64_t protocolHeader() const = 0;
    virtual std::int32_t headerLenght() const = 0;
    virtual std::int32_t bodySizeLength() const = 0;
    // Reads one frame body and dispatches the protocol's event, or "ProtocolDecodeError".
    virtual void decode(const std::vector<std::uint8_t>& buffer) = 0;
    // The whole frame for a message; throws ProtocolEncodeError for a message of the wrong kind.
    virtual std::vector<std::uint8_t> encode(const std::any& data) = 0;
};

} // namespace library
