/*
 * Decodes fields one after another from a byte span, with a single position that each successful
 * read moves forward. Callers must therefore read fields in the order they were written. The field
 * name passed in serves only to begin the error message.
 */
#include "data/ByteReader.h"

#include "data/SaveDecodeError.h"

#include <bit>
#include <string_view>

namespace data {
namespace {

[[noreturn]] void fail(const char* field, std::string_view why) {
    throw SaveDecodeError(std::string(field) + ": " + std::string(why));
}

} // namespace

std::string ByteReader::readString(const char* field) {
    std::uint32_t length = 0;
    // The high bit of a byte says that another follows. For example, 0xAC 0x02 gives 44 from the
    // first byte and 2 << 7 = 256 from the second, so the length is 300.
    for (int shift = 0;; shift += 7) {
        // Five groups carry 32 bits; a sixth byte can only come from a malformed prefix.
        if (shift == 35) {
            fail(field, "malformed length prefix");
        }
        const std::uint8_t byte = readByte(field);
        length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            break;
        }
    }
    if (static_cast<std::int32_t>(length) < 0) {
        fail(field, "negative length");
    }
    // Checked before the span is cut and the string allocated, so a huge length in a damaged file
    // costs no memory.
    if (length > remaining()) {
        fail(field, "length beyond the end of the data");
    }
    const auto text = bytes.subspan(position, length);
    position += length;
    return std::string(text.begin(), text.end());
}

float ByteReader::readFloat(const char* field) {
    return std::bit_cast<float>(readFixed32(field));
}

std::int32_t ByteReader::readInt32(const char* field) {
    return static_cast<std::int32_t>(readFixed32(field));
}

std::span<const std::uint8_t> ByteReader::readAtMost(std::size_t count) {
    const std::size_t taken = count < remaining() ? count : remaining();
    const auto part = bytes.subspan(position, taken);
    position += taken;
    return part;
}

std::uint32_t ByteReader::readFixed32(const char* field) {
    if (remaining() < 4) {
        fail(field, "data ends inside the field");
    }
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        // The lowest byte comes first whatever the machine's own order: 01 02 00 00 gives 1 + 2 *
        // 256 = 513.
        value |= static_cast<std::uint32_t>(bytes[position + i]) << (8 * i);
    }
    position += 4;
    return value;
}

std::uint8_t ByteReader::readByte(const char* field) {
    if (remaining() < 1) {
        fail(field, "data ends inside the field");
    }
    return bytes[position++];
}

} // namespace data
