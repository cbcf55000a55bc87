#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

// SHA-256 fed piece by piece, so a download can be hashed while it streams to disk and never
// needs to sit whole in memory. The digest is lower-case hex, the form the content lists use.
class Sha256 final {
public:
    Sha256();
    ~Sha256();
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;

    void update(std::span<const std::uint8_t> bytes);
    // The digest of everything given so far; the hash cannot be fed after this.
    std::string hexDigest();

private:
    struct Context;
    std::unique_ptr<Context> context;
};

// Lower-case hex SHA-256 of the bytes: the version stamp of a bundle in the content lists, so
// a fetched bundle can be checked against the list before it replaces the old one.
std::string sha256Hex(std::span<const std::uint8_t> bytes);

} // namespace engine
