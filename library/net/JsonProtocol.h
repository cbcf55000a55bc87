#pragma once

#include "library/net/FramedProtocol.h"

namespace library {

// Frames UTF-8 JSON. Writes a JsonGameMsg or any nlohmann::json value; each body read must be
// an object with an optional 32-bit "msgID" and an optional "msgBody", and becomes a
// std::shared_ptr<const JsonGameMsg> dispatched as "GameSocketJsonDecode".
class JsonProtocol final : public FramedProtocol {
protected:
    const char* decodeEvent() const override;
    std::any read(const std::vector<std::uint8_t>& body) const override;
    std::vector<std::uint8_t> write(const std::any& data) const override;
};

} // namespace library
