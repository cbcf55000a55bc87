#pragma once

#include "library/net/IProtocol.h"

#include <any>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace library {

// What the JSON and protobuf protocols share: an 8-byte header (settable, "json" twice by
// default), a 4-byte length, and the error handling of decode.
class FramedProtocol : public IProtocol {
public:
    static constexpr std::int64_t defaultHeader = 0x6A736F6E6A736F6E;

    std::int64_t protocolHeader() const final { return header.load(); }
    // Safe while the receive thread reads it.
    void setProtocolHeader(std::int64_t value) { header.store(value); }
    std::int32_t headerLenght() const final { return 8; }
    std::int32_t bodySizeLength() const final { return 4; }

    // Dispatches decodeEvent() with the message read, or "ProtocolDecodeError" with a
    // ProtocolDecodeError when the body does not read.
    void decode(const std::vector<std::uint8_t>& buffer) final;
    // Throws ProtocolEncodeError for a body over maxBodyLength.
    std::vector<std::uint8_t> encode(const std::any& data) final;

protected:
    virtual const char* decodeEvent() const = 0;
    // The event payload for one body; may throw anything derived from std::exception.
    virtual std::any read(const std::vector<std::uint8_t>& body) const = 0;
    virtual std::vector<std::uint8_t> write(const std::any& data) const = 0;

private:
    std::atomic<std::int64_t> header{defaultHeader};
};

} // namespace library
