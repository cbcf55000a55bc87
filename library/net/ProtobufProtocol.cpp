/*
 * Converts between frame bodies and protobuf messages for the framing base class. Failures leave
 * as ProtocolDecodeError or ProtocolEncodeError.
 */
#include "library/net/ProtobufProtocol.h"

#include "library/net/GameSocketEvent.h"
#include "library/net/NetErrors.h"
#include "library/net/protobuf/ProtobufProtocol.pb.h"

#include <memory>

namespace library {

const char* ProtobufProtocol::decodeEvent() const {
    return GameSocketEvent::ProtobufProtocolDecode;
}

std::any ProtobufProtocol::read(const std::vector<std::uint8_t>& body) const {
    auto message = std::make_shared<tutorial::ProtobufGameMsg>();
    if (!message->ParseFromArray(body.data(), static_cast<int>(body.size()))) {
        throw ProtocolDecodeError("not a ProtobufGameMsg");
    }
    // Fields of a newer server are not kept around.
    message->DiscardUnknownFields();
    // Converted to pointer-to-const before std::any stores it: any_cast matches exact types, and
    // NetManager::pbEvent asks for this one.
    return std::shared_ptr<const tutorial::ProtobufGameMsg>(std::move(message));
}

std::vector<std::uint8_t> ProtobufProtocol::write(const std::any& data) const {
    // Matches only a message held by value; a shared_ptr to one is refused.
    const auto* message = std::any_cast<tutorial::ProtobufGameMsg>(&data);
    if (message == nullptr) {
        throw ProtocolEncodeError("the protobuf protocol writes a tutorial::ProtobufGameMsg");
    }
    // Sized up front because SerializeToArray writes into the given buffer and cannot grow it.
    std::vector<std::uint8_t> body(message->ByteSizeLong());
    message->SerializeToArray(body.data(), static_cast<int>(body.size()));
    return body;
}

} // namespace library
