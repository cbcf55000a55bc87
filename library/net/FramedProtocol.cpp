/*
 * Wraps the derived protocol's body format: encode puts header and length before what write
 * returns, and decode turns a bare body into an event through read.
 */
#include "library/net/FramedProtocol.h"

#include "library/events/EventCenter.h"
#include "library/net/GameSocketEvent.h"
#include "library/net/NetErrors.h"
#include "library/util/LibUtil.h"

#include <spdlog/spdlog.h>

#include <exception>

namespace library {

void FramedProtocol::decode(const std::vector<std::uint8_t>& buffer) {
    std::any message;
    try {
        // Only read is inside the try, so an exception from an event handler is not reported as a
        // decode error.
        message = read(buffer);
    } catch (const std::exception& e) {
        spdlog::warn("socket message of {} bytes does not read: {}", buffer.size(), e.what());
        EventCenter::dispatchEvent(GameSocketEvent::ProtocolDecodeError, ProtocolDecodeError(e.what()));
        return;
    }
    EventCenter::dispatchEvent(decodeEvent(), std::move(message));
}

std::vector<std::uint8_t> FramedProtocol::encode(const std::any& data) {
    const std::vector<std::uint8_t> body = write(data);
    // FrameCutter rejects lengths over the same limit, so such a frame must not be sent.
    if (body.size() > static_cast<std::size_t>(maxBodyLength)) {
        throw ProtocolEncodeError("message body of " + std::to_string(body.size()) +
                                  " bytes is over the limit");
    }
    // Header 8 plus length 4: a 5-byte body makes a 17-byte frame.
    std::vector<std::uint8_t> frame(body.size() + 12);
    int pos = LibUtil::writeLong(frame, 0, protocolHeader());
    pos = LibUtil::writeInt(frame, pos, static_cast<std::int32_t>(body.size()));
    LibUtil::writeBytes(frame, pos, body);
    return frame;
}

} // namespace library
