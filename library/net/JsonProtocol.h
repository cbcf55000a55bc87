#pragma once

#include "library/net/FramedProtocol.h"

namespace library {

// Frames UTF-8 JSON. Writes a JsonGameMsg or any nlohmann::json value; each body read must be
// an object with an optional 32-bit "msgID" and an optional "msgBody", and becomes a
// std::shared_ptr<const JsonGameMsg> dispatched as "GameSocketJsonDecode". A body nested
// deeper than kMaxDepth objects and arrays is refused.
class JsonProtocol final : public FramedProtocol {
public:
    static constexpr int kMaxDepth = 32;

protected:
    const char* decodeEvent() const override;
    std::any read(const std::vector<std::uint8_t>& body) const override;
    std::vector<std::uint8_t> write(const std::any& data) const override;
};

} // namespace library
