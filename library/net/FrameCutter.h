#pragma once

#include "library/net/NetErrors.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace library {

class IProtocol;

// Cuts the bytes received on a socket into frame bodies: a header equal to the protocol's,
// a big-endian signed body length, the body. Bytes before a valid header are skipped one at a
// time; an incomplete frame waits for the next chunk. Used by one thread at a time.
class FrameCutter final {
public:
    static constexpr std::size_t receiveBufferCapacity = 4096;

    struct Cut {
        std::vector<std::vector<std::uint8_t>> bodies; // in the order they arrived
        // Set when a frame announced a negative length or one over IProtocol::maxBodyLength:
        // the stream cannot be trusted after it, so everything buffered is dropped. Keeping no
        // such frame bounds the buffer by one frame and a chunk.
        std::optional<ProtocolDecodeError> error;
    };

    FrameCutter();

    Cut append(std::span<const std::uint8_t> chunk, const IProtocol& protocol);
    // Bytes kept for the next chunk.
    std::size_t buffered() const { return buffer.size(); }
    void clear();

private:
    std::vector<std::uint8_t> buffer;
};

} // namespace library
