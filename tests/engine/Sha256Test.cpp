/*
 * Checks SHA-256 hex digests in two ways: against the well-known values for empty input and for
 * "abc", and by feeding one buffer to the incremental hasher in pieces and comparing the result
 * with the one-call digest.
 */
#include "engine/io/Sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

TEST(Sha256Test, KnownDigests) {
    const std::string abc = "abc";
    EXPECT_EQ(sha256Hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(abc.data()), abc.size())),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// A download is hashed piece by piece as it streams: any split gives the digest of the whole.
TEST(Sha256Test, PiecesHashAsTheWhole) {
    std::vector<std::uint8_t> bytes(100000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    }
    const std::string whole = sha256Hex(bytes);
    // SHA-256 works on 64-byte blocks, so pieces of 63 keep straddling block ends, while 4096 is
    // exactly 64 blocks. The last piece may be short: 1587 pieces of 63 leave 19 of the 100000
    // bytes.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{63}, std::size_t{4096}, bytes.size()}) {
        SCOPED_TRACE(piece);
        Sha256 hash;
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            hash.update(std::span(bytes).subspan(at, std::min(piece, bytes.size() - at)));
        }
        EXPECT_EQ(hash.hexDigest(), whole);
    }
}

} // namespace
} // namespace engine
