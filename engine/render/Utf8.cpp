/*
 * Converts between UTF-8 bytes and code points. Decoding reads the lead byte for a length, gathers
 * continuation bytes up to that length, then checks the result, so bad input costs a replacement
 * character and never stops the loop.
 */
#include "engine/render/Utf8.h"

#include <array>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Bytes in the sequence a lead byte opens; 0 for a byte that cannot lead.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    return (lead & 0xF8) == 0xF0 ? 4 : 0;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::vector<char32_t> decodeUtf8(std::string_view utf8) {
    // Indexed by sequence length: payload bits of the lead byte, smallest code point allowed.
    static constexpr std::array<unsigned char, 5> kLeadMask{0, 0x7F, 0x1F, 0x0F, 0x07};
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, and so is refused as overlong.
    static constexpr std::array<char32_t, 5> kMinimum{0, 0, 0x80, 0x800, 0x10000};
    std::vector<char32_t> out;
    // Every pass consumes at least one byte and adds one code point, so this is enough room.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = sequenceLength(lead);
        if (length == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t cp = lead & kLeadMask[length];
        int taken = 1;
        // Stops before a byte that does not continue the sequence, leaving it to be read as a
        // lead: E2 82 41 gives one replacement, then 'A'.
        while (taken < length && i + taken < utf8.size() &&
               isContinuation(static_cast<unsigned char>(utf8[i + taken]))) {
            // Each continuation byte adds six low bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
            ++taken;
        }
        i += taken;
        // Overlong forms and surrogates are malformed too.
        const bool valid =
            taken == length && cp >= kMinimum[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        out.push_back(valid ? cp : kReplacement);
    }
    return out;
}

std::string encodeUtf8(std::span<const char32_t> text) {
    std::string out;
    // Exact for ASCII only; longer forms make the string grow.
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // The top four bits go in the lead byte and six in each of the next two: 0x20AC
            // becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace engine
