#pragma once

#include "library/net/FramedProtocol.h"

namespace library {

// Frames protobuf messages. Writes a tutorial::ProtobufGameMsg; each body read becomes a
// std::shared_ptr<const tutorial::ProtobufGameMsg> dispatched as "ProtobufProtocolDecode".
class ProtobufProtocol final : public FramedProtocol {
protected:
    const char* decodeEvent() const override;
    std::any read(const std::vector<std::uint8_t>& body) const override;
    std::vector<std::uint8_t> write(const std::any& data) const override;
};

} // namespace library
