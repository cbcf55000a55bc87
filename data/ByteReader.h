#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace data {

// Reads the little-endian fields of a file held in memory. Every read is checked against the
// bytes that remain and throws SaveDecodeError rather than reading or allocating past them.
class ByteReader final {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    // A length of 7 bits a byte, low group first (at most five bytes), then that many bytes.
    std::string readString(const char* field);
    float readFloat(const char* field);
    std::int32_t readInt32(const char* field);
    // Up to `count` bytes: fewer when the data ends sooner.
    std::span<const std::uint8_t> readAtMost(std::size_t count);

    std::size_t remaining() const { return bytes.size() - position; }

private:
    std::uint32_t readFixed32(const char* field);
    std::uint8_t readByte(const char* field);

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

} // namespace data
