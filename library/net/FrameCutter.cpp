/*
 * Collects socket chunks in one buffer and cuts out each complete frame body, however the stream
 * was split. A position moves along the buffer during append, and the consumed bytes are erased
 * once at the end.
 */
#include "library/net/FrameCutter.h"

#include "library/net/IProtocol.h"

#include <string>

namespace library {
namespace {

std::uint64_t readBigEndian(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

} // namespace

FrameCutter::FrameCutter() {
    buffer.reserve(receiveBufferCapacity);
}

FrameCutter::Cut FrameCutter::append(std::span<const std::uint8_t> chunk, const IProtocol& protocol) {
    buffer.insert(buffer.end(), chunk.begin(), chunk.end());
    const auto header = static_cast<std::uint64_t>(protocol.protocolHeader());
    const auto h = static_cast<std::size_t>(protocol.headerLenght());
    const auto b = static_cast<std::size_t>(protocol.bodySizeLength());
    Cut cut;
    std::size_t pos = 0;
    // Fewer than h leftover bytes are kept, as they may begin a header split between chunks.
    while (buffer.size() - pos >= h) {
        if (readBigEndian(buffer.data() + pos, h) != header) {
            ++pos;
            continue;
        }
        if (buffer.size() - pos < h + b) {
            break;
        }
        // Made signed before the check: four 0xFF bytes read as -1 and are rejected.
        const auto length = static_cast<std::int32_t>(readBigEndian(buffer.data() + pos + h, b));
        if (length < 0 || length > IProtocol::maxBodyLength) {
            // Bodies cut earlier in this call are still returned beside the error.
            buffer.clear();
            cut.error.emplace("frame announces a body of " + std::to_string(length) + " bytes");
            return cut;
        }
        const std::size_t start = pos + h + b;
        // With h 8, b 4 and length 5, the frame needs 17 bytes.
        if (buffer.size() - start < static_cast<std::size_t>(length)) {
            break;
        }
        cut.bodies.emplace_back(buffer.begin() + static_cast<std::ptrdiff_t>(start),
                                buffer.begin() + static_cast<std::ptrdiff_t>(start + length));
        pos = start + static_cast<std::size_t>(length);
    }
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(pos));
    return cut;
}

void FrameCutter::clear() {
    buffer.clear();
}

} // namespace library
